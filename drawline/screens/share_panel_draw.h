#pragma once

#include "drawline/screens.h"

namespace drawline {

// The share screen: QQ and WeChat (which share nothing yet) and a close button.
class SharePanelDraw : public ShareScreen {
public:
    void ButtonQQ_Click();
    void ButtonWX_Click();
    void ButtonClose_Click();
};

}  // namespace drawline
