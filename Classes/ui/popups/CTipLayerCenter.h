#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/popups/PopupKind.h"
#include "ui/popups/TipType.h"
#include "ui/widgets/CJXUpdateLayer.h"

class ItemResume;

/// The pop-up host: the one layer that owns every pop-up. Each is made once, hidden, and names its kind in
/// `static constexpr PopupKind kKind`. Asking anything of a kind that was not made does nothing.
class CTipLayerCenter : public Creatable<CTipLayerCenter, CJXUpdateLayer> {
public:
    /// Makes the notice box, the message box and the connection-failure dialog.
    bool init() override;

    /// Makes one of the kinds up to kLastLoadedPopup, unless this player will never need it.
    void createContent(PopupKind kind);
    /// Removes a pop-up for good.
    void removeContent(PopupKind kind);

    /// Null for a kind that was not made.
    CJXUpdateLayer* find(PopupKind kind) const;
    void show(PopupKind kind, unsigned arg = 0);
    void hide(PopupKind kind);
    bool isShown(PopupKind kind) const;
    /// The lowest kind that is open, or None.
    PopupKind isSecShow() const;
    /// Hides all but the few pop-ups that must outlast a reconnect.
    void closeAllTip();
    /// Lets the front pop-up answer the back key. False when none is open.
    bool onBackKey();

    /// Opens the message box; an empty title selects the default one. Plain notices yield to the tutorial.
    void openCommonTip(const std::string& text, const std::string& title, TipType type);
    void openNotice(const std::string& text, NoticeKind kind);
    void openConnectFail(ConnectFailReason reason);
    void openCartoon(CartoonKind kind);
    /// A summoned hero or a peach result is told to the pop-up first, with CGameShare::setSubject.
    void openShare(ShareKind kind);
    /// Asks a player without a name for one.
    void checkPlayerName();
    /// Starts the chain of offers that greets the player: sign-in, newcomer gift, questionnaire, kept battle.
    void checkMonthSign();

    void openItemResume(SummaryKind kind, uint16_t id, Vec2 position);
    void closeItemResum();

    // The tutorial. All four do nothing in the battle test.
    void openGuide(int guideId);
    /// The player has done what the guide's page asked for.
    void noticeGuideContinue();
    void pauseGuide();
    void finishGuide(int guideId, bool report);

private:
    static constexpr size_t kKindCount = static_cast<size_t>(PopupKind::ConnectionFailure) + 1;

    void make(PopupKind kind);

    std::array<CJXUpdateLayer*, kKindCount> m_popups{};
    ItemResume* m_itemResume = nullptr;
};

/// The game's pop-up host, which exists from start-up on.
CTipLayerCenter& popups();

/// The pop-up of that class, or null when it was not made.
template <class Popup>
Popup* popup() {
    return static_cast<Popup*>(popups().find(Popup::kKind));
}
