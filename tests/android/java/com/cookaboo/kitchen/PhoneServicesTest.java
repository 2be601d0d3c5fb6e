// The phone's Java services against the real native library in a desktop JVM:
// the game starts without a window, messages go through the bridge, and exactly
// the expected static methods of CookabooPlatform are called, with the expected
// placements; every link waits for the native grown-up gate, whose question the
// dialog's logic (GateQuestion) shows and answers through the same class, and
// whose wait is kept, as in the phone's preferences, across a restart.
//   java PhoneServicesTest LIBRARY ASSET_DIR LINKS_FILE
package com.cookaboo.kitchen;

import static com.cookaboo.kitchen.Checks.check;

import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.function.IntBinaryOperator;

public final class PhoneServicesTest {
    private static final int REPEATS_IN_ONE_CALL = 2000;
    // Questions shown in a row: with the run's fixed seed, every pair comes up.
    private static final int QUESTIONS = 400;
    private static final int LOWEST_FACTOR = 6;
    private static final int HIGHEST_FACTOR = 9;
    // The waits after one, two and three wrong answers.
    private static final int[] WAIT_MILLIS = {60000, 120000, 240000};
    // A minute of frames at 60 a second, and one more.
    private static final int FRAMES_IN_A_MINUTE = 3601;
    private static final int FRAMES_A_MINUTE = 3600;

    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> ready = new HashSet<>();
    private static boolean cacheThrows = false;
    private static GateQuestion lastQuestion = null;

    private static final CookabooPlatform.Ads RECORDING_ADS = new CookabooPlatform.Ads() {
        @Override
        public void init() {
            calls.add("init");
        }
        @Override
        public void cache(String placement) {
            calls.add("cache " + placement);
            if (cacheThrows) throw new IllegalStateException("the advertisement network is down");
        }
        @Override
        public boolean isAvailable(String placement) {
            calls.add("available " + placement);
            return ready.contains(placement);
        }
        @Override
        public void show(String placement) {
            calls.add("show " + placement);
        }
    };

    // The dialog's part without its views: each question the native gate hands over is kept.
    private static final CookabooPlatform.Gate RECORDING_GATE = question -> {
        calls.add("gate");
        lastQuestion = question;
    };
    private static final CookabooPlatform.Opener RECORDING_OPENER = url -> calls.add("open " + url);

    // The phone's preferences for the gate, here in memory.
    private static String keptRecord = null;
    private static int recordsWritten = 0;
    private static final CookabooPlatform.GateRecords KEPT_RECORDS = new CookabooPlatform.GateRecords() {
        @Override
        public String read() {
            return keptRecord;
        }
        @Override
        public void write(String record) {
            keptRecord = record;
            ++recordsWritten;
        }
    };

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
        WindowlessGame.runFrames(WindowlessGame.FRAMES_TO_HOME);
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
        "showSlot1",
        "showSlotBT",
        "hideSlotBT",
        "cacheSlot1",
        "promo",
        "showSlotB",
        "hideSlotB",
        "loadSlotB",
        "loadBanners",
        "Vibrate",
        "RATEUS",
        "rateUs ",
        "ShowSlot2",
        "icon5",
        "icon0",
        "",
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

    // --- Links: each waits for the native gate, whose question the dialog shows ------

    // Types n on the shown question's keys, tens first, as the dialog hands them on.
    private static final Object[][] WRONG_ANSWERS = {
        {"the sum", (IntBinaryOperator) (a, b) -> a + b},
        {"one above the product", (IntBinaryOperator) (a, b) -> a* b + 1},
        {"one below the product", (IntBinaryOperator) (a, b) -> a* b - 1},
    };

    private static void type(int n) {
        lastQuestion.press(n / 10);
        lastQuestion.press(n % 10);
    }

    private static int product() { return lastQuestion.first * lastQuestion.second; }

    private static void links(Map<String, String> linkOf) {
        Set<String> distinct = new HashSet<>(linkOf.values());
        check("every store message has a link of its own", distinct.size() == linkOf.size(), linkOf);
        for (Map.Entry<String, String> link : linkOf.entrySet()) {
            List<String> asked = send(link.getKey());
            check("\"" + link.getKey() + "\" asks a grown-up first and opens nothing yet",
                asked.equals(List.of("gate")), asked);
            type(product());
            check("the right answer to \"" + link.getKey() + "\" opens " + link.getValue(),
                calls.equals(List.of("gate", "open " + link.getValue())), calls);
        }

        String rate = linkOf.get("rateUs");
        send("rateUs");
        lastQuestion.press(product() / 10);
        check("the dialog shows the digit typed", lastQuestion.answer().equals(product() / 10 + "_"),
            lastQuestion.answer());
        lastQuestion.press(product() % 10 == 9 ? 0 : product() % 10 + 1);
        expectCalls("a wrong answer opens nothing", List.of("gate"));
        check("a wrong answer closes the gate", send("rateUs").equals(List.of("gate")), calls);
        // The wrong answer's minute passes while the next gate is up.
        WindowlessGame.runFrames(FRAMES_IN_A_MINUTE);

        GateQuestion cancelled = lastQuestion;
        cancelled.cancel();
        cancelled.press(product() / 10);
        cancelled.press(product() % 10);
        expectCalls("a cancelled gate opens nothing, even when answered after", List.of("gate"));

        List<String> stacked = send("rateUs", "moreGames", "icon1");
        check("a link asked while a gate is up does not ask again", stacked.equals(List.of("gate")), stacked);
        List<String> adsMeanwhile = send("cacheSlot2");
        check("advertisement calls go on while a gate is up", adsMeanwhile.equals(List.of("cache home")), adsMeanwhile);
        calls.clear();
        type(product());
        expectCalls("the right answer opens only the first link", List.of("open " + rate));
        type(product());
        expectCalls("a second answer opens nothing more", List.of("open " + rate));
        check("once closed, the next link asks again", send("moreGames").equals(List.of("gate")), calls);
        lastQuestion.cancel();
    }

    // --- The native question, as the dialog shows it ----------------------------------

    private static void questions() {
        Set<String> seen = new HashSet<>();
        String bad = null;
        for (int i = 0; i < QUESTIONS && bad == null; ++i) {
            send("rateUs");
            String shown = lastQuestion.question();
            seen.add(shown);
            boolean inRange = lastQuestion.first >= LOWEST_FACTOR && lastQuestion.first <= HIGHEST_FACTOR
                && lastQuestion.second >= LOWEST_FACTOR && lastQuestion.second <= HIGHEST_FACTOR;
            boolean digits = shown.equals(lastQuestion.first + " \u00d7 " + lastQuestion.second + " =");
            if (!inRange || !digits || lastQuestion.waits()) bad = shown + " (wait " + lastQuestion.waitMillis + " ms)";
            lastQuestion.cancel();
        }
        check("every question the dialog shows is a product of two numbers from 6 to 9 in digits", bad == null, bad);
        check("the dialog shows every pair from 6 x 6 to 9 x 9", seen.size() == 16, seen);

        // The sum and the product's neighbours are wrong, each once the wait of the one before is over.
        WindowlessGame.runFrames(FRAMES_IN_A_MINUTE);
        for (int i = 0; i < WRONG_ANSWERS.length; ++i) {
            Object[] row = WRONG_ANSWERS[i];
            send("rateUs");
            int typed = ((IntBinaryOperator) row[1]).applyAsInt(lastQuestion.first, lastQuestion.second);
            boolean asksAtOnce = !lastQuestion.waits();
            type(typed);
            check(row[0] + " (" + typed + " to " + lastQuestion.question() + ") opens nothing",
                asksAtOnce && calls.equals(List.of("gate")), calls);
            if (i + 1 < WRONG_ANSWERS.length) WindowlessGame.runFrames(WAIT_MILLIS[i] / 1000 * 60 + 1);
        }
        send("rateUs");
        check("after three wrong answers the next gate shows its clock for four minutes",
            lastQuestion.waitMillis == WAIT_MILLIS[2], lastQuestion.waitMillis);
        type(product());
        expectCalls("while the clock shows, the right answer opens nothing", List.of("gate"));
        check("and its keys type nothing", lastQuestion.answer().equals("__"), lastQuestion.answer());
        lastQuestion.cancel();
        WindowlessGame.runFrames(4 * FRAMES_A_MINUTE + 1);
        send("rateUs");
        check("four minutes later the gate asks at once", !lastQuestion.waits(), lastQuestion.waitMillis);
        type(product());
        check("and the right answer opens the link", calls.size() == 2 && calls.get(1).startsWith("open "), calls);
    }

    // --- The wait outlives the game, in the phone's preferences -----------------------

    private static void restart(String assets) {
        WindowlessGame.stop();
        start(assets);
    }

    private static void keptAcrossRestarts(String assets) {
        int before = recordsWritten;
        send("rateUs");
        type(lastQuestion.first + lastQuestion.second);
        check("a wrong answer is written to the preferences at once", recordsWritten == before + 1, keptRecord);
        restart(assets);
        send("rateUs");
        check("after a restart the next gate shows the wrong answer's minute",
            lastQuestion.waits() && lastQuestion.waitMillis <= WAIT_MILLIS[0]
                && lastQuestion.waitMillis > WAIT_MILLIS[0] - 10000,
            lastQuestion.waitMillis);
        type(product());
        expectCalls("and the right answer opens nothing yet", List.of("gate"));
        lastQuestion.cancel();

        for (String damaged : new String[] {null, "", "garbage", "cookaboo-gate 1 1 0 60000 99999999 1"}) {
            keptRecord = damaged;
            restart(assets);
            send("rateUs");
            check("a kept record of \"" + damaged + "\" is no wait", !lastQuestion.waits(), lastQuestion.waitMillis);
            type(product());
            check("and the right answer opens the link", calls.size() == 2 && calls.get(1).startsWith("open "), calls);
        }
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
        CookabooPlatform.install(RECORDING_ADS, RECORDING_GATE, RECORDING_OPENER);
        CookabooPlatform.keepGateRecords(KEPT_RECORDS);
        System.load(Paths.get(args[0]).toAbsolutePath().toString());

        start(args[1]);
        advertisements();
        links(linkOf);
        questions();
        keptAcrossRestarts(args[1]);
        javaFailures();
        manyCallsInOneFrame();
        WindowlessGame.stop();

        Checks.finish();
    }
}
