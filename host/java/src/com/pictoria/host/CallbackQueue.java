package com.pictoria.host;

import java.util.ArrayList;
import java.util.List;

/**
 * Host callbacks waiting for the game's main thread. Each is due after a delay in the game's
 * own (virtual) time, which moves only when the engine pumps, so a script or a test can run
 * a one-second purchase to the frame. Callbacks posted while pumping run in the next pump.
 */
final class CallbackQueue {
    private static final class Entry {
        final double due;
        final long order;
        final Runnable action;

        Entry(double due, long order, Runnable action) {
            this.due = due;
            this.order = order;
            this.action = action;
        }
    }

    private final List<Entry> entries = new ArrayList<>();
    private double now = 0;
    private long nextOrder = 0;

    synchronized void post(double delaySeconds, Runnable action) {
        entries.add(new Entry(now + Math.max(0, delaySeconds), nextOrder++, action));
    }

    synchronized int pending() {
        return entries.size();
    }

    /** Whole milliseconds of game time until the earliest callback is due (0: now); -1 with none. */
    synchronized int millisUntilNext() {
        double earliest = Double.POSITIVE_INFINITY;
        for (Entry entry : entries) earliest = Math.min(earliest, entry.due);
        if (earliest == Double.POSITIVE_INFINITY) return -1;
        return (int) Math.min(Integer.MAX_VALUE, Math.max(0, Math.ceil((earliest - now) * 1000)));
    }

    synchronized void clear() {
        entries.clear();
    }

    /** Advances the time by dt seconds and runs every callback now due, earliest first. */
    void pump(double dt) {
        List<Entry> due = new ArrayList<>();
        synchronized (this) {
            if (dt > 0) now += dt;
            for (Entry entry : entries) {
                if (entry.due <= now) due.add(entry);
            }
            entries.removeAll(due);
        }
        due.sort((a, b) -> a.due != b.due ? Double.compare(a.due, b.due) : Long.compare(a.order, b.order));
        for (Entry entry : due) {
            try {
                entry.action.run();
            } catch (RuntimeException e) {
                e.printStackTrace();
            }
        }
    }
}
