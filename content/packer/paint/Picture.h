#pragma once

#include "content/packer/paint/Style.h"

namespace packer {

/// A checked description of a picture: a size and one or more layers, each a style with its motif.
class Picture {
public:
    /// The first phrase gives the size. Takes out the words that it understands and refuses the rest.
    explicit Picture(std::vector<Phrase> phrases);
    explicit Picture(std::string_view description) : Picture(Phrase::parse(description)) {}

    Extent size() const { return m_size; }
    Canvas paint() const;

private:
    struct Layer {
        const Style* style = nullptr;
        Motif motif;
        Point offset;  ///< from the picture's centre, y up
        Point scale;
        double turn = 0;  ///< degrees clockwise
        double alpha = 1;
        bool grey = false;
    };

    static Layer readLayer(Phrase& phrase, Extent size);
    static void paintLayer(Canvas& canvas, const Layer& layer);

    Extent m_size;
    std::vector<Layer> m_layers;
};

}  // namespace packer
