// A guarded action steps its inner action until its guard is called off, then
// finishes at once, taking no time and leaving the node where it stands.
#include "toolkit/TravelGuard.hpp"

namespace {

class Guarded : public ck::Action {
public:
    Guarded(ck::ActionPtr inner, std::shared_ptr<std::uint32_t> epoch)
        : inner_(std::move(inner)), epoch_(std::move(epoch)), born_(*epoch_) {}
    ck::Seconds duration() const override { return inner_->duration(); }
    void restart() override {
        Action::restart();
        inner_->restart();
    }

protected:
    bool advance(ck::Node& target, ck::Seconds& dt) override {
        if (*epoch_ != born_) return true;
        return inner_->step(target, dt);
    }

private:
    ck::ActionPtr inner_;
    std::shared_ptr<std::uint32_t> epoch_;
    std::uint32_t born_;
};

}  // namespace

ck::ActionPtr TravelGuard::guarded(ck::ActionPtr action) const {
    return std::make_unique<Guarded>(std::move(action), epoch_);
}
