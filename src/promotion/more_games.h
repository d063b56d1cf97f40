#pragma once

#include "promotion/promoted_app.h"
#include "screens/screen.h"

namespace wembleton {

/// The More Games screen: the publisher's other apps, in one scrolling row for each category. Nothing
/// opens it at present; the More Games buttons lead to the host's promotion page.
class moreApp : public Screen {
public:
    static Scene* createScene();

    /// For a game that is known only by its number: a stand-in icon, and no link.
    static const char* getGameIcon(int /*game*/) { return "MoreGamesIconButton5.png"; }
    static const char* getGameLink(int /*game*/) { return ""; }

protected:
    void init() override;

private:
    using Apps = AppGroups::mapped_type;

    void addBackground();
    void addTitleBar();
    void addRows();
    void addRow(Node* list, float y, const std::string& category, const Apps& apps);
    void addApp(Node* strip, float x, const PromotedApp& app);
    /// Plays the tap's sound if the screen is free to act on it.
    bool acceptsPress() const;
    void close();

    Node* background_ = nullptr;
    Layer* mainLayer_ = nullptr;
};

}  // namespace wembleton
