package com.pictoria.host;

import java.util.ArrayList;
import java.util.List;

/** Every call the game made to the host, in order. */
final class CallLog {
    private final List<HostCall> calls = new ArrayList<>();
    private int taken = 0;

    synchronized void add(HostCall call) {
        calls.add(call);
    }

    /** The calls as JSON lines, each ending in a line feed. */
    synchronized String all() {
        return lines(0);
    }

    /** The calls since the last take, as JSON lines. */
    synchronized String takeNew() {
        String text = lines(taken);
        taken = calls.size();
        return text;
    }

    synchronized void clear() {
        calls.clear();
        taken = 0;
    }

    private String lines(int from) {
        StringBuilder out = new StringBuilder();
        for (int i = from; i < calls.size(); i++) out.append(calls.get(i).toJson()).append('\n');
        return out.toString();
    }
}
