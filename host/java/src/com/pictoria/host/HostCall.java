package com.pictoria.host;

import java.util.List;

/** One call the game made to the host: the method name and its arguments (Integer or String). */
public final class HostCall {
    public final String method;
    public final List<Object> args;

    HostCall(String method, Object... args) {
        this.method = method;
        this.args = List.of(args);
    }

    public int intArg(int index) {
        return (Integer) args.get(index);
    }

    public String textArg(int index) {
        return (String) args.get(index);
    }

    /** One JSON object: {"method":"sync","args":["coins",20]}. */
    public String toJson() {
        StringBuilder out = new StringBuilder("{\"method\":");
        Json.appendString(out, method);
        out.append(",\"args\":[");
        for (int i = 0; i < args.size(); i++) {
            if (i > 0) out.append(',');
            Object arg = args.get(i);
            if (arg instanceof String) {
                Json.appendString(out, (String) arg);
            } else {
                out.append(arg);
            }
        }
        return out.append("]}").toString();
    }
}
