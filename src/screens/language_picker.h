#pragma once

#include <optional>

#include "screens/list_picker.h"

namespace wembleton {

/// The rows of the translation table.
inline constexpr int kLanguageCount = 32;

/// The list of languages. The splash screen opens it on the first run and the settings popup later;
/// nothing changes until Done.
class LanguageSelection : public ListPicker {
protected:
    void init() override;
    void LangBTNPressed(int row) override;
    void onPageTouched(Vec2 world) override;

private:
    /// The heading and the Done button.
    void HW1CreatePopup(bool showsBanner);
    void fillRow(int row);
    void select(int row);
    void tick(int row, bool isTicked);

    void confirm();
    void applyLanguage();
    void handOverToAgePicker();
    void close();

    std::optional<int> selected_;
    Node* done_ = nullptr;
};

}  // namespace wembleton
