package com.pictoria.host;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.util.concurrent.Executors;
import javax.imageio.ImageIO;

/**
 * The demo social network's picture service on the loopback interface. Like the real one,
 * "/ID/picture" answers with a redirect to the picture's own address, "/pictures/ID.jpg": a
 * 100 by 100 JPEG of a disc in a colour drawn from the id.
 */
final class AvatarServer {
    private static final int SIZE = 100;
    private final HttpServer server;

    private AvatarServer(HttpServer server) {
        this.server = server;
    }

    static AvatarServer start() throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 16);
        server.setExecutor(Executors.newSingleThreadExecutor(runnable -> {
            Thread thread = new Thread(runnable, "demo-avatars");
            thread.setDaemon(true);
            return thread;
        }));
        AvatarServer avatars = new AvatarServer(server);
        server.createContext("/", avatars::serve);
        server.start();
        return avatars;
    }

    String base() {
        return "http://127.0.0.1:" + server.getAddress().getPort();
    }

    private void serve(HttpExchange exchange) throws IOException {
        try (exchange) {
            String path = exchange.getRequestURI().getPath();
            String[] parts = path.split("/");
            if (parts.length == 3 && parts[2].equals("picture") && isId(parts[1])) {
                exchange.getResponseHeaders().add("Location", base() + "/pictures/" + parts[1] + ".jpg");
                exchange.sendResponseHeaders(302, -1);
            } else if (parts.length == 3 && parts[1].equals("pictures") && parts[2].endsWith(".jpg")
                    && isId(parts[2].substring(0, parts[2].length() - 4))) {
                byte[] body = picture(parts[2].substring(0, parts[2].length() - 4));
                exchange.getResponseHeaders().add("Content-Type", "image/jpeg");
                exchange.sendResponseHeaders(200, body.length);
                try (OutputStream out = exchange.getResponseBody()) {
                    out.write(body);
                }
            } else if (DemoPages.body(path) != null) {
                byte[] body = DemoPages.body(path);
                exchange.getResponseHeaders().add("Content-Type", "text/html; charset=utf-8");
                exchange.sendResponseHeaders(200, body.length);
                try (OutputStream out = exchange.getResponseBody()) {
                    out.write(body);
                }
            } else {
                exchange.sendResponseHeaders(404, -1);
            }
        }
    }

    private static boolean isId(String text) {
        return !text.isEmpty() && text.chars().allMatch(c -> Character.isLetterOrDigit(c) || c == '_');
    }

    private static byte[] picture(String id) throws IOException {
        BufferedImage image = new BufferedImage(SIZE, SIZE, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = image.createGraphics();
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        float hue = (id.hashCode() & 0xFFFF) / 65536.0f;
        g.setColor(Color.getHSBColor(hue, 0.35f, 0.95f));
        g.fillRect(0, 0, SIZE, SIZE);
        g.setColor(Color.getHSBColor(hue, 0.75f, 0.75f));
        g.fillOval(15, 15, SIZE - 30, SIZE - 30);
        g.dispose();
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        ImageIO.write(image, "jpg", out);
        return out.toByteArray();
    }
}
