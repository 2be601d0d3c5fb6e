// The desktop host's input: keys to game key codes, the mouse and fingers to
// touches in design space, window events to requests of the host.
#include <gtest/gtest.h>

#include "engine/Touch.hpp"
#include "platform/sdl/Input.hpp"
#include "tests/render/Fixture.hpp"

namespace rendertest {
namespace {

// Feeds hand-built SDL events through an input router and checks both ends: the request handed
// back to the host and what arrives at a node in the scene. A fixture joins a scene, a half-size
// view and one router, and its helpers fill in an event and route it. Touches and key releases
// travel through the director to a recording layer, whose lists the tests compare whole, so a
// missing, extra or reordered entry fails. The router lives for a whole test, so a later event is
// judged against the presses sent before it.
struct KeyCase {
    SDL_Keycode key;
    bool back;
};

TEST(DesktopKeys, escape_backspace_and_ac_back_are_the_back_key_and_no_other_key_is) {
    const KeyCase cases[] = {{SDLK_ESCAPE, true},  {SDLK_BACKSPACE, true}, {SDLK_AC_BACK, true},
                             {SDLK_RETURN, false}, {SDLK_SPACE, false},    {SDLK_a, false},
                             {SDLK_6, false},      {SDLK_DELETE, false},   {SDLK_LEFT, false}};
    // A set drops duplicates, so two ordinary keys mapped to one code would leave fewer than the
    // six entries expected from the six rows marked false.
    std::set<int> others;
    for (const KeyCase& c : cases) {
        const int code = ck::sdl::gameKeyCode(c.key);
        EXPECT_EQ(code == ck::sdl::kBackKeyCode, c.back) << SDL_GetKeyName(c.key);
        if (!c.back) others.insert(code);
    }
    EXPECT_EQ(others.size(), 6u) << "other keys keep codes of their own";
}

// Records the touches and key releases that reach the scene.
class Recorder : public ck::Layer {
public:
    Recorder() {
        setKeypadEnabled(true);
        auto listener = std::make_unique<ck::TouchListener>();
        // The comma runs the recording first and then yields true as the callback's answer, since
        // note itself returns nothing.
        listener->began = [this](const ck::Touch& t) { return note('b', t), true; };
        listener->moved = [this](const ck::Touch& t) { note('m', t); };
        listener->ended = [this](const ck::Touch& t) { note('e', t); };
        addTouchListener(std::move(listener));
    }
    void keyReleased(int code) override { keys.push_back(code); }
    void note(char what, const ck::Touch& t) { touches.push_back({what, t.id, t.location}); }

    struct Seen {
        char what;
        int id;
        ck::Vec2 at;
        // Compares id, kind and position exactly, with no tolerance; the coordinates used here are
        // exact in floating point.
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::vector<Seen> touches;
    std::vector<int> keys;
};

class DesktopInput : public ::testing::Test {
protected:
    DesktopInput() {
        // The scene owns the recorder; this pointer is borrowed and stays usable while the
        // fixture's scene lives.
        recorder = f.scene().addChild(std::make_unique<Recorder>());
        // A window of half the design size: every pixel is two points.
        view.setFrameSize({548, 320});
    }
    ck::sdl::HostRequest send(const SDL_Event& e) { return router.route(e, f.director(), view); }
    ck::sdl::HostRequest mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events keep their coordinates in different members of the SDL_Event
        // union, so the type decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button;
        }
        return send(e);
    }
    // x and y are fractions of the window from 0 to 1, not pixels. The device id is the same for
    // every finger, so fingerId alone tells them apart.
    ck::sdl::HostRequest finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1, e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        return send(e);
    }
    ck::sdl::HostRequest key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return send(e);
    }
    ck::sdl::HostRequest window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return send(e);
    }

    RenderFixture f;
    ck::View view;
    ck::sdl::InputRouter router;
    Recorder* recorder = nullptr;
};

TEST_F(DesktopInput, turns_a_mouse_press_drag_and_release_into_one_touch_in_design_space) {
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouse(SDL_MOUSEMOTION, 100, 300);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 300, SDL_BUTTON_RIGHT);  // a second button adds no touch
    mouse(SDL_MOUSEBUTTONUP, 100, 300, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONUP, 548, 0);
    mouse(SDL_MOUSEMOTION, 1, 1);  // no button held: no touch
    // Pixels double and y flips, because design space counts up from the bottom: (10, 20) gives x
    // = 20 and y = 640 - 40 = 600. The mouse's touch has id 0.
    const std::vector<Recorder::Seen> expected = {{'b', 0, {20, 600}}, {'m', 0, {200, 40}}, {'e', 0, {1096, 640}}};
    EXPECT_EQ(recorder->touches, expected);
}

TEST_F(DesktopInput, gives_each_finger_a_touch_of_its_own) {
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 99, 0.25f, 1.0f);
    finger(SDL_FINGERMOTION, 77, 0.0f, 0.0f);
    finger(SDL_FINGERUP, 99, 0.25f, 1.0f);
    finger(SDL_FINGERUP, 77, 0.0f, 0.0f);
    finger(SDL_FINGERUP, 77, 0.0f, 0.0f);  // already up: nothing
    // Fingers get ids 1 and 2 in the order they went down, whatever SDL calls them, and 1 is kept
    // after 2 lifts. The fraction (0.25, 1.0) is a quarter across at the bottom edge: 0.25 * 1096
    // = 274, y = 0.
    const std::vector<Recorder::Seen> expected = {
        {'b', 1, {548, 320}}, {'b', 2, {274, 0}}, {'m', 1, {0, 640}}, {'e', 2, {274, 0}}, {'e', 1, {0, 640}}};
    EXPECT_EQ(recorder->touches, expected);
}

TEST_F(DesktopInput, delivers_key_releases_and_keeps_f11_for_the_window) {
    EXPECT_EQ(key(SDL_KEYDOWN, SDLK_ESCAPE), ck::sdl::HostRequest::None);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(key(SDL_KEYDOWN, SDLK_F11), ck::sdl::HostRequest::ToggleFullscreen);
    key(SDL_KEYUP, SDLK_F11);
    key(SDL_KEYUP, SDLK_AC_BACK);
    // Two entries from three releases: Escape and AC_BACK both arrive as code 6, while the F11
    // release and the key presses leave nothing.
    EXPECT_EQ(recorder->keys, (std::vector<int>{6, 6}));
}

TEST_F(DesktopInput, asks_the_host_to_go_to_the_background_and_back_with_the_window) {
    using ck::sdl::HostRequest;
    EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED), HostRequest::Background);
    EXPECT_EQ(window(SDL_WINDOWEVENT_HIDDEN), HostRequest::Background);
    EXPECT_EQ(window(SDL_WINDOWEVENT_RESTORED), HostRequest::Foreground);
    EXPECT_EQ(window(SDL_WINDOWEVENT_SHOWN), HostRequest::Foreground);
    EXPECT_EQ(window(SDL_WINDOWEVENT_SIZE_CHANGED), HostRequest::Resized);
    EXPECT_EQ(window(SDL_WINDOWEVENT_CLOSE), HostRequest::Quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Closing the window and the application-wide quit event end in the same request.
    EXPECT_EQ(send(quit), HostRequest::Quit);
}

TEST_F(DesktopInput, asks_the_host_to_go_to_the_background_and_back_with_the_app_and_to_rebuild_lost_textures) {
    using ck::sdl::HostRequest;
    const struct {
        Uint32 type;
        HostRequest request;
    } cases[] = {
        {SDL_APP_WILLENTERBACKGROUND, HostRequest::Background},
        {SDL_APP_DIDENTERFOREGROUND, HostRequest::Foreground},
        {SDL_RENDER_DEVICE_RESET, HostRequest::TexturesLost},
        {SDL_RENDER_TARGETS_RESET, HostRequest::TexturesLost},
    };
    for (const auto& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        EXPECT_EQ(send(e), c.request) << c.type;
    }
}

}  // namespace
}  // namespace rendertest
