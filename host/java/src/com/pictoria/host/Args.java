package com.pictoria.host;

/** Reads the texts of the automation commands as Java values; null when a text does not fit. */
final class Args {
    private Args() {}

    static Integer parseInt(String text) {
        try {
            return Integer.valueOf(text.trim());
        } catch (NumberFormatException e) {
            return null;
        }
    }

    /** "true"/"false", or an integer (non-zero is true, as for a jboolean). */
    static Boolean parseBoolean(String text) {
        String t = text.trim();
        if (t.equals("true")) return true;
        if (t.equals("false")) return false;
        Integer number = parseInt(t);
        return number == null ? null : number != 0;
    }
}
