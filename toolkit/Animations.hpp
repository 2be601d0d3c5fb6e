// Ready-made effects: pulses, wobbles and shakes run as actions on a node,
// and a few helpers that compute a position, an angle, a travel time or a
// swipe direction. No state: every member is static.
// The game calls scaleUpDown2 (Home's buttons, finished dishes) and scaleUpDown5 (the
// stages' hints); the other members are kept whole for new scenes, held by Animations_test.
#pragma once

#include <string>

#include "engine/Types.hpp"

namespace ck {
class Node;
class Sprite;
class Label;
class MenuItemImage;
}  // namespace ck

class Animations {
public:
    Animations() = delete;

    // The directions swipeGestureDetector tells apart.
    static constexpr int kSwipeNone = 0, kSwipeUp = 1, kSwipeRight = 2, kSwipeLeft = 3, kSwipeDown = 4;

    // Shows another picture from the texture cache, at the picture's own size.
    static void changetexture(ck::Sprite* sprite, std::string file);

    // Pops the node in from 0.1 with a full turn, then keeps breathing.
    // Our engine has no toggle menu item; this overload takes the image item that stands for one.
    static void rotatescalebutton(ck::MenuItemImage* item);
    static void rotatescalebutton(ck::Node* node);

    // Pulses: repeat-forever [scale-to d to a; scale-to d to b].
    static void scaleUpDown(ck::Node* node);
    static void scaleUpDown2(ck::Node* node);
    static void scaleUpDown3(ck::Node* node);
    static void scaleUpDown4(ck::Node* node);
    static void scaleUpDown5(ck::Node* node);
    static void scaleUpDown6(ck::Node* node);

    // Back and forth by (dx, dy), each way taking `duration`.
    static void shake(ck::Node* node, float dx, float dy, float duration);
    // A jitter round the four corners (±x, ±y) of the parent's origin.
    static void ContinousShake(ck::Node* node, float x, float y);
    // Rocks to +angle, 0, -angle, 0, each swing taking `duration`.
    static void RotatUpDown(ck::Node* node, float duration, float angle);
    // A slow lift and a quick strike, forever.
    static void hammaring(ck::Node* node);
    static void StopAnimation(ck::Node* node);

    // A placement aid: puts the node at p and shows p's offset from the centre in the two labels.
    static void positionSetter(ck::Node* node, ck::Label* labelX, ck::Label* labelY, ck::Vec2 p);
    // Puts the node at a + factor × (b − centre).
    static void relativeMovement(ck::Node* node, ck::Vec2 a, ck::Vec2 b, float factor);
    // The angle in degrees (clockwise) of the node seen from p.
    static float relativeAngle(ck::Node* node, ck::Vec2 p);
    // Seconds to cover the way from the node to p at 300 points per second, times `speed`.
    static float relativeTime(float speed, ck::Node* node, ck::Vec2 p);
    // One of the kSwipe directions; threshold in percent of the design width (sideways) or height.
    static int swipeGestureDetector(ck::Vec2 start, ck::Vec2 end, float threshold);

    // Pops up somewhere on screen, shrinks away and reappears elsewhere every 0.6 s, forever.
    static void randomSparkle(ck::Node* node);
    // Fades in for 1 s, holds, fades out for 1 s.
    static void toolTipShowHide(ck::Node* node, float hold);
};
