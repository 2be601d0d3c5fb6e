// The one application of the process: it registers itself as it is made, so a
// host can find the game it runs without knowing its type.
#include "engine/Application.hpp"

namespace ck {

namespace {
Application* g_application = nullptr;
}  // namespace

Application::Application() { g_application = this; }
Application::~Application() {
    if (g_application == this) g_application = nullptr;
}
Application* Application::instance() { return g_application; }

}  // namespace ck
