#pragma once

#include "ui/widgets/CJXButton.h"
#include "ui/widgets/CJXUpdateLayer.h"

class CHeroInfo;
enum class HeroInfoOpener : uint8_t;

/// A kind of hero: its icon in the frame of its quality, placed by its centre. The owner gives the frame
/// button its handlers.
class HeroIconBaseFrame : public Creatable<HeroIconBaseFrame, CJXUpdateLayer> {
public:
    bool init() override;

    /// An unknown hero shows the placeholder. Unless forced, the hero that shows already is left as it is.
    void refreshByHeroBaseID(uint16_t id, bool force = false);
    uint16_t getHeroId() const { return m_heroId; }
    void setIconGray(bool gray);
    CJXButton* getButton() const { return m_button; }

    /// Where the hero's detail screen returns to.
    void setOpener(HeroInfoOpener opener) { m_opener = opener; }
    /// Opens that screen, unless the icon is empty.
    virtual void showHeroInfo();

protected:
    static constexpr int kZ = 100;

    void showPlaceholder();
    /// The detail screen with its opener set; null without a main menu.
    CHeroInfo* prepareHeroInfo() const;

    uint16_t m_heroId = 0;

private:
    CJXButton* m_button = nullptr;
    Sprite* m_icon = nullptr;
    HeroInfoOpener m_opener{};
};
