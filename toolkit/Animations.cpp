// The effects of Animations: each is a small action tree started on the node
// it is given, with its times and scales in the tables below.
#include "toolkit/Animations.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"
#include "toolkit/DesignSpace.hpp"

using ck::call;
using ck::delay;
using ck::moveBy;
using ck::moveTo;
using ck::repeatForever;
using ck::rotateBy;
using ck::rotateTo;
using ck::scaleTo;
using ck::seq;

namespace {

using design::kCentre;
// A swipe's length is taken as a percentage of the design size along its own axis, so one
// threshold serves both directions.
constexpr float kDesignWidth = design::kWidth;
constexpr float kDesignHeight = design::kHeight;

// One pulse: repeat-forever [scale-to d to a; scale-to d to b].
struct Pulse {
    // Time of one leg, so a full cycle lasts twice as long: kPulse1 repeats every second.
    ck::Seconds d;
    float a, b;
};
constexpr Pulse kPulse1{0.5, 0.4f, 0.6f};
constexpr Pulse kPulse2{1.0, 0.9f, 1.1f};
constexpr Pulse kPulse3{0.4, 1.0f, 1.3f};
constexpr Pulse kPulse4{0.5, 0.1f, 0.2f};
constexpr Pulse kPulse5{1.0, 0.4f, 0.45f};
constexpr Pulse kPulse6{0.3, 1.0f, 1.05f};

// The scales are absolute, so the node's own scale is lost: the first leg runs from it to a, and
// later legs swing between a and b.
void pulse(ck::Node* node, const Pulse& p) {
    node->runAction(repeatForever(seq(scaleTo(p.d, p.a), scaleTo(p.d, p.b))));
}

// The button pop: from 0.1, a full turn and a grow to 4 over 2 s, and a breath beside them.
constexpr float kPopFrom = 0.1f;
constexpr ck::Seconds kPopFor = 2.0;
constexpr float kPopTurn = 360;
constexpr float kPopTo = 4.0f;
constexpr Pulse kPopBreath{0.5, 0.9f, 1.0f};

constexpr ck::Seconds kJitterStep = 0.1;

// One blow takes 1.6 s: up to 30 degrees in 1 s, through 60 degrees to -30 in 0.3 s, then back to
// 0 in 0.3 s.
constexpr ck::Seconds kHammerLift = 1.0, kHammerStrike = 0.3, kHammerBack = 0.3;
constexpr float kHammerUp = 30, kHammerDown = -30;

// Sparkles stay inside x 50..1045 and y 75..564.
constexpr int kSparkleLeft = 50, kSparkleWidth = 996;
constexpr int kSparkleBottom = 75, kSparkleHeight = 490;
constexpr ck::Seconds kSparkleStep = 0.2;
constexpr float kSparkleBig = 1.1f;

constexpr ck::Seconds kTipFade = 1.0;

// The engine's angles run clockwise: degrees per radian, negated.
constexpr float kClockwiseDegreesPerRadian = -57.29578f;
constexpr float kTravelSpeed = 300;

std::string withNumber(const char* caption, float value) {
    // Default stream formatting gives up to six significant digits and no trailing zeros, so 12.5
    // shows as "12.5" and 3 as "3".
    std::ostringstream text;
    text << caption << value;
    return text.str();
}

}  // namespace

void Animations::changetexture(ck::Sprite* sprite, std::string file) {
    ck::Texture* picture = ck::director().textures().load(file);
    sprite->setContentSize(picture->size());
    sprite->setTexture(*picture);
}

// The cast selects the ck::Node overload; without it the call would match this same overload and
// recurse without end.
void Animations::rotatescalebutton(ck::MenuItemImage* item) { rotatescalebutton(static_cast<ck::Node*>(item)); }

void Animations::rotatescalebutton(ck::Node* node) {
    node->setScale(kPopFrom);
    // Three separate actions run side by side. The turn and the growth end after 2 s but the
    // breath goes on, so the scale settles between 0.9 and 1.0 rather than at kPopTo.
    node->runAction(rotateBy(kPopFor, kPopTurn));
    node->runAction(scaleTo(kPopFor, kPopTo));
    pulse(node, kPopBreath);
}

void Animations::scaleUpDown(ck::Node* node) { pulse(node, kPulse1); }
void Animations::scaleUpDown2(ck::Node* node) { pulse(node, kPulse2); }
void Animations::scaleUpDown3(ck::Node* node) { pulse(node, kPulse3); }
void Animations::scaleUpDown4(ck::Node* node) { pulse(node, kPulse4); }
void Animations::scaleUpDown5(ck::Node* node) { pulse(node, kPulse5); }
void Animations::scaleUpDown6(ck::Node* node) { pulse(node, kPulse6); }

void Animations::shake(ck::Node* node, float dx, float dy, float duration) {
    // The two relative moves cancel out, so the node swings from wherever it stood and is back
    // there after each cycle of twice the duration.
    node->runAction(repeatForever(seq(moveBy(duration, {dx, dy}), moveBy(duration, {-dx, -dy}))));
}

// The fixed points are in the parent's coordinates, so a node placed elsewhere is drawn to the
// parent's origin from the second step on.
void Animations::ContinousShake(ck::Node* node, float x, float y) {
    // Only the first step is relative; the other four go to fixed points.
    node->runAction(
        repeatForever(seq(moveBy(kJitterStep, {x, y}), moveTo(kJitterStep, {-x, y}), moveTo(kJitterStep, {-x, -y}),
                          moveTo(kJitterStep, {x, -y}), moveTo(kJitterStep, {x, y}))));
}

void Animations::RotatUpDown(ck::Node* node, float duration, float angle) {
    // The angles are absolute: any earlier tilt is replaced, and a cycle lasts four times the
    // duration.
    node->runAction(repeatForever(
        seq(rotateTo(duration, angle), rotateTo(duration, 0), rotateTo(duration, -angle), rotateTo(duration, 0))));
}

void Animations::hammaring(ck::Node* node) {
    node->runAction(repeatForever(
        seq(rotateTo(kHammerLift, kHammerUp), rotateTo(kHammerStrike, kHammerDown), rotateTo(kHammerBack, 0))));
}

// Ends every action on the node, including any started outside these effects.
void Animations::StopAnimation(ck::Node* node) { node->stopAllActions(); }

void Animations::positionSetter(ck::Node* node, ck::Label* labelX, ck::Label* labelY, ck::Vec2 p) {
    node->setPosition(p);
    labelX->setText(withNumber("Position x : ", p.x - kCentre.x));
    labelY->setText(withNumber("Position y : ", p.y - kCentre.y));
}

void Animations::relativeMovement(ck::Node* node, ck::Vec2 a, ck::Vec2 b, float factor) {
    // With b 100 points right of the centre and a factor of 0.5, the node lands 50 points right of
    // a; with b at the centre it lands on a.
    node->setPosition(a + (b - kCentre) * factor);
}

float Animations::relativeAngle(ck::Node* node, ck::Vec2 p) {
    // The vector runs from p to the node. A node straight above p gives atan2 a quarter turn,
    // which comes out as -90.
    const ck::Vec2 v = node->position() - p;
    return std::atan2(v.y, v.x) * kClockwiseDegreesPerRadian;
}

float Animations::relativeTime(float speed, ck::Node* node, ck::Vec2 p) {
    // A larger speed means a longer time, as it multiplies: 600 points take 2 s at 1 and 4 s at 2.
    return speed * (p - node->position()).length() / kTravelSpeed;
}

int Animations::swipeGestureDetector(ck::Vec2 start, ck::Vec2 end, float threshold) {
    // Start minus end, so a positive dx is a move to the left and a positive dy a move down. The
    // comparisons below are strict: an exact diagonal, or a length just equal to the threshold,
    // counts as no swipe.
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    if (std::fabs(dx) > std::fabs(dy) && std::fabs(dx / kDesignWidth * 100) > threshold)
        return dx > 0 ? kSwipeLeft : kSwipeRight;
    if (std::fabs(dx) < std::fabs(dy) && std::fabs(dy / kDesignHeight * 100) > threshold)
        return dy > 0 ? kSwipeDown : kSwipeUp;
    return kSwipeNone;
}

void Animations::randomSparkle(ck::Node* node) {
    // Two draws, x first.
    const int r1 = std::rand();
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in either order.
    const int r2 = std::rand();
    // The remainders run from 0 to 995 and 0 to 489, which gives the inclusive limits 1045 and
    // 564.
    node->setPosition(float(kSparkleLeft + r1 % kSparkleWidth), float(kSparkleBottom + r2 % kSparkleHeight));
    // The last step starts the next round while the scale is 0, so the jump to a new place is not
    // seen. Each round is launched by the one before, so stopping the node's actions ends the
    // chain.
    node->runAction(seq(scaleTo(kSparkleStep, kSparkleBig), scaleTo(kSparkleStep, 0), delay(kSparkleStep),
                        call([node] { randomSparkle(node); })));
}

void Animations::toolTipShowHide(ck::Node* node, float hold) {
    // Runs once, for 2 s plus the hold, and leaves the node faded out but still in the scene.
    node->runAction(seq(ck::fadeIn(kTipFade), delay(hold), ck::fadeOut(kTipFade)));
}
