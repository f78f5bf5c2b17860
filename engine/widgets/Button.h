// A widget with a normal, a pressed and a disabled picture, each of which may have children. Its size is that of the
// normal one. The disabled picture shows while the button is not bright; without one the normal picture is dimmed.
#pragma once

#include <string_view>

#include "engine/widgets/Faces.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Button : public Widget {
public:
    /// From image files or frames. Null when the normal picture is missing; an empty name is an absent face.
    static Button* create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    static Button* createWithFrameNames(std::string_view normal, std::string_view pressed = {},
                                        std::string_view disabled = {});

    explicit Button(Node* normal, Node* pressed = nullptr, Node* disabled = nullptr);

    void setNormalImage(Node* node) { setFace(Face::Normal, node); }
    void setPressedImage(Node* node) { setFace(Face::Pressed, node); }
    void setDisabledImage(Node* node) { setFace(Face::Disabled, node); }
    Node* getNormalImage() const { return m_faces.get(Face::Normal); }
    Node* getPressedImage() const { return m_faces.get(Face::Pressed); }
    Node* getDisabledImage() const { return m_faces.get(Face::Disabled); }

    /// Changes the area that takes touches. The pictures stay centred in it, at their own size.
    void setContentSize(Size size) override;

protected:
    void onStateChanged() override;
    Color3 getSkinShade() const override;

private:
    void setFace(Face face, Node* node);

    Faces m_faces;
};

}  // namespace engine
