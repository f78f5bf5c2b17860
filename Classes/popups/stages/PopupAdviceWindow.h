// The advice book: the topics and their subtopics on the left page, and the pages of the chosen subtopic on the right,
// one at a time. An advice button stores the page it stands for, and the book opens on it.
#pragma once

#include <vector>

#include "templates/TemplateFwd.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}
struct AdviceGroupTemplate;
struct AdviceTemplate;

class PopupAdviceWindow : public PopupBaseWindow {
public:
    static constexpr float kMenuHeight = 308;
    static constexpr float kPageHeight = 229;

    enum class MenuReason { FirstDrawing = 1, TopicTapped = 2, SubtopicTapped = 3 };

    /// The menu's height for so many topics and open subtopics.
    static float menuHeight(int topics, int subtopics);

    PopupAdviceWindow();
    ~PopupAdviceWindow() override;

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onEndAction() override;
    void onKeyReleased(engine::KeyCode key) override;
    void update(float dt) override;

    int getSelectedTopic() const { return m_topic; }
    int getSelectedSubtopic() const { return m_subtopic; }
    int getCurrentPage() const { return m_page; }
    int getPageCount() const { return static_cast<int>(m_pages.size()); }
    engine::ScrollView* getMenuView() const { return m_menuView; }

private:
    void initData();
    void initLayerMain();
    void initLayerAdviceMenu();
    void refreshAdviceMenu();
    float calculateOffset() const;
    void initLayerAdvicePage();
    void refreshAdvicePage();
    void readPages();

    void onClose();
    void onMainMenu(int topic);
    void onSubMenu(int subtopic);
    void onPagePrev();
    void onPageNext();

    bool m_ready = false;
    engine::Size m_winSize;
    TemplateList<AdviceGroupTemplate> m_topics;
    TemplateList<AdviceGroupTemplate> m_subtopics;
    TemplateList<AdviceTemplate> m_pages;
    int m_topic = -1;
    int m_subtopic = -1;
    int m_page = -1;
    MenuReason m_menuReason = MenuReason::FirstDrawing;
    float m_menuHeightChange = 0;

    engine::Node* m_mainLayer = nullptr;
    engine::Sprite* m_book = nullptr;
    engine::ScrollView* m_menuView = nullptr;
    engine::Node* m_menu = nullptr;
    engine::Node* m_pageLayer = nullptr;
    engine::Node* m_emptyPage = nullptr;
    engine::Node* m_contents = nullptr;
    engine::ScrollView* m_pageView = nullptr;
    kit::Button* m_prevButton = nullptr;
    kit::Button* m_nextButton = nullptr;
};
