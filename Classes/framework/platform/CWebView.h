#pragma once

#include <string>

#include "ui/widgets/CJXUpdateLayer.h"

/// Has the host lay a native web view over the game.
class CWebView : public Creatable<CWebView, CJXUpdateLayer> {
public:
    /// (x, y) is the view's top left corner in the design area.
    void showWebView(const std::string& url, float x, float y, float width, float height);
    void updateURL(const std::string& url);
    void removeWebView();
};
