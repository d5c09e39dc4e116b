package com.pictoria.host;

import java.util.List;

/** The demo social network: the player, friends who play, friends to invite, an inbox. */
final class DemoSocialWorld {
    static final String PLAYER_ID = "100000000000001";
    static final String PLAYER_NAME = "Demo Player";

    static final class Person {
        final String id;
        final String name;
        final int score;

        Person(String id, String name, int score) {
            this.id = id;
            this.name = name;
            this.score = score;
        }
    }

    static final class Request {
        final String id;
        final String senderId;
        final String senderName;
        final String data;

        Request(String id, String senderId, String senderName, String data) {
            this.id = id;
            this.senderId = senderId;
            this.senderName = senderName;
            this.data = data;
        }
    }

    // Names with accents, emoji and CJK on purpose: they must survive the trip into the game
    // and draw there.
    static final List<Person> PLAYERS = List.of(
            new Person(PLAYER_ID, PLAYER_NAME, 42),
            new Person("100000000000002", "Ana Lucía", 120),
            new Person("100000000000003", "Zoë🌸", 87),
            new Person("100000000000004", "Marco Rossi", 63),
            new Person("100000000000005", "Søren Kierkegård", 31),
            new Person("100000000000006", "Priya 🎉 Patel", 15),
            new Person("100000000000007", "山田 美咲", 9));

    static final List<Person> INVITABLE = List.of(
            new Person("200000000000001", "Hana Kobayashi", 0),
            new Person("200000000000002", "Élodie Martin", 0),
            new Person("200000000000003", "Jonas 🚀 Berg", 0));

    private final String graphBase;

    DemoSocialWorld(String graphBase) {
        this.graphBase = graphBase;
    }

    /** The friends who play, the player among them: [{"id","name","score"}]. */
    String scoresJson() {
        StringBuilder out = new StringBuilder("[");
        for (int i = 0; i < PLAYERS.size(); i++) {
            Person p = PLAYERS.get(i);
            if (i > 0) out.append(',');
            out.append("{\"id\":").append(Json.string(p.id))
                    .append(",\"name\":").append(Json.string(p.name))
                    .append(",\"score\":").append(p.score).append('}');
        }
        return out.append(']').toString();
    }

    /** The friends to invite: [{"id","name","picture":{"data":{"url"}}}]. */
    String invitableFriendsJson() {
        StringBuilder out = new StringBuilder("[");
        for (int i = 0; i < INVITABLE.size(); i++) {
            Person p = INVITABLE.get(i);
            if (i > 0) out.append(',');
            out.append("{\"id\":").append(Json.string(p.id))
                    .append(",\"name\":").append(Json.string(p.name))
                    .append(",\"picture\":{\"data\":{\"url\":").append(Json.string(pictureUrl(p.id)))
                    .append("}}}");
        }
        return out.append(']').toString();
    }

    /** One request of each kind the inbox knows. */
    List<Request> requests() {
        return List.of(
                new Request("req_1001", PLAYERS.get(6).id, PLAYERS.get(6).name, "free_coins"),
                new Request("req_1002", PLAYERS.get(2).id, PLAYERS.get(2).name, "request_coins"),
                new Request("req_1003", PLAYERS.get(3).id, PLAYERS.get(3).name, "ask:37"),
                new Request("req_1004", PLAYERS.get(4).id, PLAYERS.get(4).name, "solved:12"));
    }

    List<String> appCardsJson() {
        return List.of("{\"id\":\"card_wordpix\",\"title\":\"Try Word Pix!\",\"iconURL\":"
                + Json.string(pictureUrl("card_wordpix"))
                + ",\"gplayLink\":\"https://play.example/store/apps/details?id=com.example.wordpix\""
                + ",\"amazonLink\":\"https://amazon.example/gp/mas/dl/android?p=com.example.wordpix\"}");
    }

    /** The address the social network gives for a person's picture (it answers with a redirect). */
    String pictureUrl(String id) {
        return graphBase + "/" + id + "/picture?width=100&height=100";
    }
}
