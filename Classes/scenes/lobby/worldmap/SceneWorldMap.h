// The campaign map, one chapter at a time, from which every stage and the other modes are started.
#pragma once

#include "scenes/lobby/hub/SceneHub.h"

class ChapterBar;
class ChapterMap;
class RigAniNode;

namespace engine {
class ScrollView;
}

class SceneWorldMap : public SceneHub {
public:
    SceneWorldMap();

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void onBottomArena() override;
    void onBottomBoss() override;
    void onBottomTemple() override;
    void onDialogueBtn1() override;
    void onDialogueBtn2() override;

    /// Builds the map of the current chapter anew, or of the stage that is reserved or pointed at.
    void refreshMain();

private:
    SceneType ownType() const override { return SceneType::WorldMap; }
    bool isDue(EntryStep step) override;
    void perform(EntryStep step) override;

    // The map
    void initScrollView(int chapter);
    void removeScrollView();
    void initChapterLayer();
    void removeChapterLayer();
    void enableChapterLayer();
    void disableChapterLayer();
    void onScrolled();
    void onSelectedStage(int stage);
    /// Leaves for the chapter's title card if that is due, and answers whether it did.
    bool leaveForStory(int chapter);
    void doChangeChapter(int chapter);
    void playAniChangeChapter(bool toLeft);
    void initChangeChapter(bool toLeft);
    void updateChangeChapter(float dt);
    /// Takes the curtain away and lets the chapter bar take taps again.
    void releaseChangeChapter();
    bool isPlayingChangeChapter() const { return m_changeAnimation != nullptr; }

    // What lies over it
    void initUILayer();
    void requestSequencePacket();
    void updateClosedModes();
    void onLobby();
    void refreshTempleInfo();
    void checkReservedPopup();
    bool takeReservedStage();
    bool isAdventurePointerDue() const;
    void showAdventureFinger();
    /// Lets the next screen go on pointing, if the finger is here for that goal.
    void handFingerOver(std::optional<int> shortcutFlag = {});

    engine::ScrollView* m_scrollView = nullptr;
    ChapterMap* m_map = nullptr;
    ChapterBar* m_chapterBar = nullptr;
    RigAniNode* m_changeAnimation = nullptr;
    int m_targetChapter = 0;
    bool m_initDone = false;
    bool m_leftForStory = false;
};
