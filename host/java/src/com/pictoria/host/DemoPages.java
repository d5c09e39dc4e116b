package com.pictoria.host;

import java.nio.charset.StandardCharsets;
import java.util.Map;

/**
 * The maker's web pages as the desktop demo serves them beside its pictures: the more-apps
 * page ("/index1.html", which the game opens with its store package id as "app") and the two
 * pages of the data-request site ("/license", "/ad_consent"). Small stand-ins a browser can
 * show; their links use the schemes the game's views hand on.
 */
final class DemoPages {
    private static final Map<String, String> PAGES = Map.of(
            "/index1.html", page("More apps",
                    "<p><a href=\"tallowick:https://play.google.com/store/apps/details?id=com.tallowick.demo\">"
                            + "Another Tallowick game</a></p><p><a href=\"tallowick:back\">Back</a></p>"),
            "/license", page("Terms of Use",
                    "<p>These stand-in terms come with the desktop demo.</p>"
                            + "<p><a href=\"http://127.0.0.1/\">A plain web link</a></p>"),
            "/ad_consent", page("Advertising partners",
                    "<ul><li><a href=\"http://127.0.0.1/partner-a\">Partner A</a></li>"
                            + "<li><a href=\"http://127.0.0.1/partner-b\">Partner B</a></li></ul>"));

    private DemoPages() {}

    /** The page at that path, or null. */
    static byte[] body(String path) {
        String html = PAGES.get(path);
        return html == null ? null : html.getBytes(StandardCharsets.UTF_8);
    }

    private static String page(String title, String content) {
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>"
                + title + "</h1>" + content + "</body></html>";
    }
}
