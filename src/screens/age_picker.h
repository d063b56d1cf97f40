#pragma once

#include "screens/list_picker.h"

namespace wembleton {

/// The last question of the first run. Any answer leads to the story, and none is kept.
class AgeSelectPopup : public ListPicker {
public:
    ~AgeSelectPopup() override;

protected:
    void init() override;
    void LangBTNPressed(int row) override;

private:
    void finishFirstRun();
};

}  // namespace wembleton
