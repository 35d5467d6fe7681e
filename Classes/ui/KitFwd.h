#pragma once

// The kit's classes, for headers that only hold pointers to them.

class Badge;
class CJXButton;
class CJXLabelFont;
class CJXLayer;
class CJXShield;
class CJXTableView;
class CountDown;
class HeroIconBaseFrame;
class HeroIconFrame;
class ItemIconFrame;
class JXEditBox;
class PageBar;
class RewardSlot;
class StarRow;
class TabBar;
