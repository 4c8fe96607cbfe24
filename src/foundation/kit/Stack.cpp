/*
 * Measures the active children, then places them in a centred row or column and takes on their
 * total size. A change of gap runs the same pass.
 */
#include "foundation/kit/Stack.h"

#include <algorithm>

namespace solvary::kit {

void Stack::setGap(float newGap) {
    gap = newGap;
    onChildChange();
}

void Stack::onChildChange() {
    const bool down = axis == Axis::Down;
    std::vector<Node*> items;
    // Starting at -gap counts one gap fewer than there are items; an empty stack is brought back
    // to 0 below.
    float length = -gap;
    float breadth = 0;
    for (const auto& child : children()) {
        if (!child->isActive() || child->isDestroyed()) continue;
        items.push_back(child.get());
        length += (down ? child->size().y : child->size().x) + gap;
        breadth = std::max(breadth, down ? child->size().x : child->size().y);
    }
    length = std::max(length, 0.f);

    // Two items of 100 with a gap of 40 make 240, so their middles fall at -70 and 70.
    float edge = -length / 2;
    for (Node* item : items) {
        const float extent = down ? item->size().y : item->size().x;
        if (down)
            item->setY(-(edge + extent / 2));
        else
            item->setX(edge + extent / 2);
        edge += extent + gap;
    }
    setSize(down ? Vec2{breadth, length} : Vec2{length, breadth});
}

}  // namespace solvary::kit
