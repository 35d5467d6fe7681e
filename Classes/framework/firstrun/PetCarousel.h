#pragma once

#include <array>

#include "ui/KitFwd.h"

/// The three starting pets before their backgrounds, one of them in the centre.
class PetCarousel : public Creatable<PetCarousel, Node> {
public:
    static constexpr size_t kPets = 3;

    bool init() override;

    /// The centred pet's place in kStartingPets.
    size_t current() const { return m_current; }
    bool isTurning() const { return m_turning; }
    /// Turning right brings the left pet to the centre.
    void turn(bool right);

private:
    size_t petAt(size_t place) const { return (m_current + place + kPets - 1) % kPets; }
    void _setPetPos(size_t previous);
    void _setBgColor();
    void _callFuncBgColor(size_t place);

    std::array<Sprite*, kPets> m_backgrounds{};  ///< by place: left, centre, right
    std::array<Sprite*, kPets> m_figures{};      ///< by pet
    size_t m_current = 1;
    bool m_turning = false;
};
