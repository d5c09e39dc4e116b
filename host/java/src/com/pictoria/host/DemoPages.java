package com.pictoria.host;

import java.nio.charset.StandardCharsets;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The maker's web pages as the desktop demo serves them beside its pictures: the more-apps
 * page ("/index1.html", which the game opens with its store package id as "app"), the two
 * pages of the data-request site ("/license", "/ad_consent") and the pages they link to (a
 * privacy notice and a page for each advertising partner, "/partners/NAME.html"). The more-apps page's links use the scheme the game's
 * view hands to the game ("tallowick:back" closes it, "tallowick:URL" opens a store page);
 * the partner list links with plain web addresses, which the game opens in the browser.
 */
final class DemoPages {
    private static final String SCHEME = "tallowick:";
    private static final String[][] APPS = {
        {"word_garden", "Word Garden", "Grow long words from a handful of scattered letters."},
        {"tile_tide", "Tile Tide", "Slide the tiles, match the colours, clear the board."},
        {"mind_maze", "Mind Maze", "One hundred small mazes that get cleverer as you go."},
        {"quiz_quest", "Quiz Quest", "Trivia for the whole family, a new set every day."},
    };
    private static final String[][] PARTNERS = {
        {"brightads", "BrightAds Network", "Shows banners and videos between levels."},
        {"metricly", "Metricly Analytics", "Counts how often ads are seen and tapped."},
        {"playreach", "PlayReach Media", "Offers rewarded videos for free hints."},
    };
    private static final Map<String, String> PAGES = pages();

    private DemoPages() {}

    /** The page at that path, or null. */
    static byte[] body(String path) {
        String html = PAGES.get(path);
        return html == null ? null : html.getBytes(StandardCharsets.UTF_8);
    }

    private static Map<String, String> pages() {
        Map<String, String> pages = new LinkedHashMap<>();
        pages.put("/index1.html", moreApps());
        pages.put("/license", license());
        pages.put("/ad_consent", partners());
        pages.put("/privacy.html", page("Privacy notice", "body { margin: 24px; color: #333333; font-size: 18px; }",
                "<h1>Privacy notice</h1><p>This stand-in notice comes with the desktop demo. The game keeps"
                        + " your progress on your device and shares nothing without your consent.</p>"));
        for (String[] partner : PARTNERS) {
            pages.put("/partners/" + partner[0] + ".html", page(partner[1],
                    "body { margin: 24px; color: #333333; font-size: 18px; }",
                    "<h1>" + partner[1] + "</h1><p>" + partner[2] + "</p><p>This stand-in page comes with the"
                            + " desktop demo in place of the partner's privacy policy.</p>"));
        }
        return pages;
    }

    private static String moreApps() {
        StringBuilder apps = new StringBuilder();
        for (String[] app : APPS) {
            String link = SCHEME + "https://play.google.com/store/apps/details?id=com.tallowick." + app[0];
            apps.append("<div class=\"app\"><a href=\"").append(link).append("\"><img src=\"/pictures/app_")
                    .append(app[0]).append(".jpg\" width=\"96\" height=\"96\"></a><div class=\"about\">")
                    .append("<a class=\"name\" href=\"").append(link).append("\">").append(app[1]).append("</a>")
                    .append("<p>").append(app[2]).append("</p></div></div>");
        }
        return page("More games",
                "body { margin: 0; background-color: #eaf6ff; color: #333333; font-size: 20px; }"
                        + " .bar { background-color: #1e88c8; color: #ffffff; padding: 20px; font-size: 30px;"
                        + " font-weight: bold; }"
                        + " .bar a { color: #ffffff; font-size: 24px; margin-right: 24px; }"
                        + " .app { margin: 18px; padding: 16px; background-color: #ffffff;"
                        + " border: 1px solid #c9dff0; }"
                        + " .app img { float: left; margin-right: 18px; }"
                        + " .about { margin-left: 114px; }"
                        + " .about p { margin: 8px 0 0 0; }"
                        + " .name { font-size: 26px; font-weight: bold; }"
                        + " .app:after { display: block; clear: both; content: \"\"; }",
                "<div class=\"bar\"><a href=\"" + SCHEME + "back\">Back</a> More games</div>" + apps
                        + "<p style=\"margin: 24px; font-size: 16px; color: #777777\">More games by the makers"
                        + " of Pictoria.</p>");
    }

    private static String license() {
        return page("Terms of Use",
                "body { margin: 0 8px; color: #4d4d4d; font-size: 17px; } h2 { font-size: 22px; }",
                "<h2>Terms of Use</h2>"
                        + "<p>Welcome to Pictoria. These terms describe how you may use the game and the"
                        + " services that come with it. By playing you agree to them; if you do not, please"
                        + " do not use the game.</p>"
                        + "<p>The game, its puzzles, pictures and sounds belong to their makers. You may play"
                        + " it for your own enjoyment, but you may not copy, sell or change it, or use it to"
                        + " break the law or to harm others.</p>"
                        + "<p>Coins and hints that you buy or earn can be used only inside the game. They have"
                        + " no value outside it and cannot be exchanged for money.</p>"
                        + "<p>We keep the data the game needs to work, such as your progress and, when you"
                        + " connect a social account, your friends list. You can read how we handle it in"
                        + " our <a href=\"/privacy.html\">privacy notice</a>.</p>"
                        + "<p>We may change these terms from time to time; the game will ask you to accept"
                        + " them again when we do.</p>");
    }

    private static String partners() {
        StringBuilder list = new StringBuilder();
        for (String[] partner : PARTNERS) {
            list.append("<li><a href=\"/partners/").append(partner[0]).append(".html\">").append(partner[1])
                    .append("</a><br>").append(partner[2]).append("</li>");
        }
        return page("Advertising partners",
                "body { margin: 12px; color: #4d4d4d; font-size: 17px; } li { margin-bottom: 12px; }"
                        + " h2 { font-size: 20px; }",
                "<h2>Our advertising partners</h2><ul>" + list + "</ul>"
                        + "<p>Each partner's page tells how it uses the data it receives.</p>");
    }

    private static String page(String title, String style, String content) {
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title><style>" + style
                + "</style></head><body>" + content + "</body></html>";
    }
}
