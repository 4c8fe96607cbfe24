#pragma once

#include "meta/rewards/CountUp.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

/// Six diamonds fly on two curves from something on screen to a counter. It closes when the last has arrived.
class DiamondsAnimScreen : public ScreenOf<DiamondsAnimScreenData> {
protected:
    void build() override { setTouch(Touch::Block); }
    void onOpen() override;
    void onClose() override { destroyChildren(); }

private:
    void startAnim(const Rect& source, const Rect& destination);
    void onFinalPosReached(int index);

    std::vector<Node*> diamondList;
    CountUp counter;
};

}  // namespace solvary
