// The items of a menu. An item does not listen to touches itself: it has to be a child of a `Menu`.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/Control.h"
#include "engine/widgets/Faces.h"

namespace engine {

class Label;
class MenuItem;

using MenuHandler = Handler<MenuItem>;

/// Has no look of its own, and size zero until it is given one. Opacity and colour cascade.
class MenuItem : public Control {
public:
    explicit MenuItem(MenuHandler handler = {});

    void setHandler(MenuHandler handler) { m_handler = std::move(handler); }

    /// Runs the handler as a tap would; nothing while disabled.
    virtual void activate();

    /// The pressed look, which the menu sets while a finger is on the item.
    void setPressed(bool pressed);
    bool isPressed() const { return m_pressed; }

    void setEnabled(bool enabled) override;
    bool takesTouchAt(Vec2 worldPoint) const override;

protected:
    virtual void showFace(Face) {}
    void refreshFace();

private:
    MenuHandler m_handler;
    bool m_pressed = false;
};

/// Shows one of three nodes, which become its children with their lower-left corner on its own. Its size is that of
/// the normal one: `make<MenuItemSprite>(normal, pressed, [this] { onClose(); })`
class MenuItemSprite : public MenuItem {
public:
    /// From image files or frames. Null when the normal picture is missing; an empty name is an absent face.
    static MenuItemSprite* create(std::string_view normal, std::string_view pressed, MenuHandler handler = {});
    static MenuItemSprite* createWithFrameNames(std::string_view normal, std::string_view pressed,
                                                MenuHandler handler = {});

    MenuItemSprite(Node* normal, Node* pressed, MenuHandler handler = {});

    void setNormalImage(Node* node) { setFace(Face::Normal, node); }
    void setPressedImage(Node* node) { setFace(Face::Pressed, node); }
    void setDisabledImage(Node* node) { setFace(Face::Disabled, node); }
    Node* getNormalImage() const { return m_faces.get(Face::Normal); }
    Node* getPressedImage() const { return m_faces.get(Face::Pressed); }
    Node* getDisabledImage() const { return m_faces.get(Face::Disabled); }

protected:
    void showFace(Face face) override { m_faces.show(face); }

private:
    void setFace(Face face, Node* node);

    Faces m_faces;
};

/// A text that grows a little while pressed and fades while disabled.
class MenuItemLabel : public MenuItem {
public:
    explicit MenuItemLabel(Label* label, MenuHandler handler = {});

    void setText(std::string_view text);
    Label* getLabel() const { return m_label; }

protected:
    void showFace(Face face) override;

private:
    void fitLabel();

    RefPtr<Label> m_label;
};

/// Shows one of several items, and goes on to the next before its handler runs.
class MenuItemToggle : public MenuItem {
public:
    explicit MenuItemToggle(const std::vector<MenuItem*>& items, MenuHandler handler = {});
    /// Index 0 is off, index 1 on.
    MenuItemToggle(MenuItem* off, MenuItem* on, MenuHandler handler = {});

    /// Does not run the handler.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return m_selectedIndex; }
    MenuItem* getSelectedItem() const { return getItem(m_selectedIndex); }
    /// Null when there is no such item.
    MenuItem* getItem(int index) const;

    void activate() override;

protected:
    void showFace(Face face) override;

private:
    std::vector<RefPtr<MenuItem>> m_items;
    int m_selectedIndex = 0;
};

}  // namespace engine
