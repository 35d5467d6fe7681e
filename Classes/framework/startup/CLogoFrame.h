#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// The common background of the start screens and the battle's loading screen.
class CLogoFrame : public CJXUpdateLayer {
public:
    bool init() override;

protected:
    Sprite* heroPicture() const { return m_heroPicture; }

private:
    Sprite* m_heroPicture = nullptr;
};
