package com.pictoria.testhost;

/** Static methods the JNI tests call to see what crossed the bridge. */
public final class Probe {
    private static String last = "";
    private static int calls = 0;

    private Probe() {}

    public static String echo(String text) {
        return text;
    }

    /** The text's length in UTF-16 units, as Java counts it. */
    public static int length(String text) {
        return text.length();
    }

    public static int codePointAt(String text, int index) {
        return text.codePointAt(index);
    }

    /** A text that UTF-8 cannot hold as it is: an unpaired high surrogate between two letters. */
    public static String loneSurrogate() {
        return "a\uD800b";
    }

    public static void remember(String text, int number, boolean flag) {
        last = text + "|" + number + "|" + flag;
        calls++;
    }

    public static String last() {
        return last;
    }

    public static int calls() {
        return calls;
    }

    public static int count(String[] texts) {
        return texts.length;
    }

    public static void fail() {
        throw new IllegalStateException("thrown on purpose by a test");
    }

    public static boolean failWithResult() {
        throw new IllegalStateException("thrown on purpose by a test");
    }
}
