// The phone's Java services against the real native library in a desktop JVM:
// the game starts without a window, messages go through the bridge, and exactly
// the expected static methods of CookabooPlatform are called, with the expected
// placements; every link waits for the grown-up gate.
//   java PhoneServicesTest LIBRARY ASSET_DIR LINKS_FILE
package com.cookaboo.kitchen;

import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.Set;

public final class PhoneServicesTest {
    // At 60 frames a second the splash hands over to Home after 1.5 s.
    private static final int FRAMES_TO_HOME = 180;
    private static final int REPEATS_IN_ONE_CALL = 2000;
    private static final int CHALLENGE_SEEDS = 10000;

    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> ready = new HashSet<>();
    private static boolean cacheThrows = false;
    private static GrownUpGate.Challenge lastChallenge = null;
    private static int passed = 0;
    private static int failed = 0;

    private static final CookabooPlatform.Ads RECORDING_ADS = new CookabooPlatform.Ads() {
        @Override public void init() { calls.add("init"); }
        @Override public void cache(String placement) {
            calls.add("cache " + placement);
            if (cacheThrows) throw new IllegalStateException("the advertisement network is down");
        }
        @Override public boolean isAvailable(String placement) {
            calls.add("available " + placement);
            return ready.contains(placement);
        }
        @Override public void show(String placement) { calls.add("show " + placement); }
    };

    private static final GrownUpGate GATE = new GrownUpGate(new Random(7), (challenge, gate) -> {
        calls.add("gate");
        lastChallenge = challenge;
    }, url -> calls.add("open " + url));

    private static void check(String name, boolean ok, Object detail) {
        if (ok) {
            ++passed;
            System.out.println("ok - " + name);
        } else {
            ++failed;
            System.out.println("not ok - " + name + ": " + detail);
        }
    }

    private static void expectCalls(String name, List<String> expected) {
        check(name, calls.equals(expected), "expected " + expected + ", got " + calls);
    }

    private static List<String> send(String... messages) {
        calls.clear();
        WindowlessGame.deliver(messages);
        return new ArrayList<>(calls);
    }

    // --- The game starts as on a phone -------------------------------------------

    private static void start(String assets) {
        calls.clear();
        WindowlessGame.start(assets);
        expectCalls("the launch initialises the advertisement client and nothing else", List.of("init"));
        calls.clear();
        WindowlessGame.runFrames(FRAMES_TO_HOME);
        expectCalls("Home's build caches the home placement", List.of("cache home"));
    }

    // --- Advertisement messages: message, placements ready, the calls in order ---

    private static final Object[][] AD_CASES = {
        {"cacheSlot2", List.of(), List.of("cache home")},
        {"cacheSlot3", List.of(), List.of("cache gameover")},
        {"showSlot2", List.of(), List.of("available home", "cache home", "show gameover")},
        {"showSlot2", List.of("home"), List.of("available home", "show home")},
        {"showSlot2", List.of("gameover"), List.of("available home", "cache home", "show gameover")},
        {"showSlot3", List.of(), List.of("available gameover", "cache gameover", "show home")},
        {"showSlot3", List.of("gameover"), List.of("available gameover", "show gameover")},
    };

    private static final String[] SILENT_MESSAGES = {
        "showSlot1", "showSlotBT", "hideSlotBT", "cacheSlot1", "promo", "showSlotB", "hideSlotB", "loadSlotB",
        "loadBanners", "Vibrate", "RATEUS", "rateUs ", "ShowSlot2", "icon5", "icon0", "",
    };

    @SuppressWarnings("unchecked")
    private static void advertisements() {
        for (Object[] row : AD_CASES) {
            String message = (String) row[0];
            ready.clear();
            ready.addAll((List<String>) row[1]);
            List<String> got = send(message);
            check("\"" + message + "\" with " + row[1] + " ready calls " + row[2], got.equals(row[2]), got);
        }
        ready.clear();
        for (String message : SILENT_MESSAGES) {
            List<String> got = send(message);
            check("\"" + message + "\" calls no Java method", got.isEmpty(), got);
        }
    }

    // --- Links: each waits for the gate, and opens only on the right answer ------

    private static void links(Map<String, String> linkOf) {
        Set<String> distinct = new HashSet<>(linkOf.values());
        check("every store message has a link of its own", distinct.size() == linkOf.size(), linkOf);
        for (Map.Entry<String, String> link : linkOf.entrySet()) {
            List<String> asked = send(link.getKey());
            check("\"" + link.getKey() + "\" asks a grown-up first and opens nothing yet",
                  asked.equals(List.of("gate")), asked);
            GATE.answer(lastChallenge.answer());
            check("the right answer to \"" + link.getKey() + "\" opens " + link.getValue(),
                  calls.equals(List.of("gate", "open " + link.getValue())), calls);
        }

        String rate = linkOf.get("rateUs");
        send("rateUs");
        GATE.answer(lastChallenge.answer() + 1);
        expectCalls("a wrong answer opens nothing", List.of("gate"));
        check("a wrong answer closes the gate", !GATE.isUp(), "still up");

        send("rateUs");
        GATE.cancel();
        GATE.answer(lastChallenge.answer());
        expectCalls("a cancelled gate opens nothing, even when answered after", List.of("gate"));

        List<String> stacked = send("rateUs", "moreGames", "icon1");
        check("a link asked while a gate is up does not ask again", stacked.equals(List.of("gate")), stacked);
        List<String> adsMeanwhile = send("cacheSlot2");
        check("advertisement calls go on while a gate is up", adsMeanwhile.equals(List.of("cache home")), adsMeanwhile);
        calls.clear();
        GATE.answer(lastChallenge.answer());
        expectCalls("the right answer opens only the first link", List.of("open " + rate));
        GATE.answer(lastChallenge.answer());
        expectCalls("a second answer opens nothing more", List.of("open " + rate));
        check("once closed, the next link asks again", send("moreGames").equals(List.of("gate")), calls);
        GATE.cancel();
    }

    // --- The gate's challenge -------------------------------------------------------

    private static void challenges() {
        Set<String> seen = new HashSet<>();
        String bad = null;
        for (int seed = 0; seed < CHALLENGE_SEEDS && bad == null; ++seed) {
            GrownUpGate.Challenge c = GrownUpGate.makeChallenge(new Random(seed));
            seen.add(c.first + "+" + c.second);
            boolean twoDigits = c.first >= 10 && c.first <= 39;
            boolean oneDigit = c.second >= GrownUpGate.SECOND_LOWEST && c.second <= GrownUpGate.SECOND_HIGHEST;
            boolean carries = c.first % 10 + c.second >= 10;
            if (!twoDigits || !oneDigit || !carries || c.answer() != c.first + c.second) bad = c.first + "+" + c.second;
        }
        check("every challenge adds a one-digit number to a two-digit one with a carry", bad == null, bad);
        check("challenges vary (more than 50 different sums of numbers)", seen.size() > 50, seen.size());
    }

    // --- The JNI layer's own duties -------------------------------------------------

    private static void javaFailures() {
        cacheThrows = true;
        List<String> got = send("cacheSlot2", "showSlot2");
        cacheThrows = false;
        check("a Java exception is cleared and the next calls go on",
              got.equals(List.of("cache home", "available home", "cache home", "show gameover")), got);
    }

    private static void manyCallsInOneFrame() {
        String[] messages = new String[REPEATS_IN_ONE_CALL];
        Arrays.fill(messages, "showSlot2");
        List<String> got = send(messages);
        check(REPEATS_IN_ONE_CALL + " messages in one native call reach Java every time",
              got.size() == 3 * REPEATS_IN_ONE_CALL, got.size());
    }

    private static Map<String, String> readLinks(String file) throws Exception {
        Map<String, String> links = new LinkedHashMap<>();
        for (String line : Files.readAllLines(Paths.get(file))) {
            String[] fields = line.trim().split(" ");
            if (fields.length == 2) links.put(fields[0], fields[1]);
        }
        if (links.isEmpty()) throw new IllegalArgumentException("no store links in " + file);
        return links;
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.err.println("usage: PhoneServicesTest LIBRARY ASSET_DIR LINKS_FILE");
            System.exit(2);
        }
        Map<String, String> linkOf = readLinks(args[2]);
        CookabooPlatform.install(RECORDING_ADS, GATE);
        System.load(Paths.get(args[0]).toAbsolutePath().toString());

        start(args[1]);
        advertisements();
        links(linkOf);
        challenges();
        javaFailures();
        manyCallsInOneFrame();
        WindowlessGame.stop();

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
