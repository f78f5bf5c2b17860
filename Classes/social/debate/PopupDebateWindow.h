// The discussion board of one hero: its comments, most liked or newest first, in a window of at most twenty rows that
// pages by dragging past either end; a like per comment, a delete on the player's own, and a box to post one. The board
// is a web service of its own, spoken to over plain HTTP with the cookie of its login.
#pragma once

#include <string>
#include <vector>

#include "engine/net/HttpMessage.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class LayerColor;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
class Toggle;
}  // namespace kit
struct CharacterTemplate;
class VHEditBox;

class PopupDebateWindow : public PopupBaseWindow {
public:
    enum class Sort { Liked = 0, Newest = 1 };

    /// One request to the board, kept so that it can be sent again as it was.
    struct Request {
        enum class Kind { Login, List, Post, Vote, UnVote, Remove };

        Kind kind = Kind::Login;
        engine::HttpRequest http;
        int commentId = 0;   // Of a like, an unlike or a delete.
        int listSerial = 0;  // Of a list: only the newest one's reply is used.
    };

    PopupDebateWindow();
    ~PopupDebateWindow() override;

    void initWindow() override;
    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;

    /// Letters, digits and "-._~" stay; every other byte becomes "%" and two lower-case hexadecimal digits.
    static std::string urlEncode(std::string_view text);
    /// The login cookie in a reply's headers: the first cookie's name and value.
    static std::string findCookie(std::string_view headers);

    // For the journeys
    int getCommentCount() const { return static_cast<int>(m_rows.size()); }
    int getEndOffset() const { return m_endOffset; }
    bool isLoading() const { return m_loading; }
    const CharacterTemplate* getHero() const { return m_hero; }

private:
    struct Row {
        engine::Node* layout = nullptr;
        int commentId = 0;
        float height = 0;
        kit::Toggle* like = nullptr;
        engine::Label* likes = nullptr;
    };

    // The board's protocol
    void requestLogin(int heroId, const std::string& serverName, const std::string& userName, int userLevel);
    void requestLoadComments(int heroId, int sort, int offset, int limit);
    void requestPostComment(int heroId, const std::string& text);
    void requestVote(int commentId);
    void requestUnVote(int commentId);
    void requestRemove(int commentId);
    void send(Request request);
    void resend(const Request& request);
    void onResponse(const Request& request, const engine::HttpResponse& response);
    void onResponseLogin(const engine::HttpResponse& response);
    void onResponseList(const Request& request, const engine::HttpResponse& response);
    void onResponsePost();
    void onResponseVote(const Request& request, const engine::HttpResponse& response);
    void onResponseRemove(const Request& request);
    void checkResponseCode(const Request& request, int status);
    /// What every refusal that is not asked again ends with.
    void endRefusal(const Request& request);
    void retry(const Request& request);
    void debateConnectFail();
    std::string address(std::string_view path) const;
    int boardKey() const;

    // The window
    void initUI();
    void initBackground();
    void initClose();
    void initInput();
    void initHeroMenu();
    void initSortMenu();
    void initList();
    void setHero(const CharacterTemplate* hero);
    void setSelectedItem(std::vector<kit::Button*>& group, int index);
    void resetToggleList(std::vector<kit::Button*>& group);
    void showLoadingCircle();
    void hideLoadingCircle();

    // The comments
    void loadNewCommentPage(int heroId, int sort);
    void addNewComment(int level, const std::string& name, const std::string& serverName, const std::string& content,
                       int likes, bool isOwn, bool liked, int commentId);
    void cleanupOverSizeComment(int added);
    void refreshComments();
    void refreshCommentScroll(float oldHeight);
    void refreshStaticPage(float oldHeight);
    void refreshCommentPosition();
    void setCommentGoldLike();
    void scrollViewDidScroll();
    bool checkTouchScroll() const;
    Row* findRow(int commentId);
    float totalHeight() const;

    void onClose();
    void onSelectedClass(int heroClass);
    void onSelectedSort(int sort);
    void onReturn();
    void onVoted(kit::Toggle* toggle, int commentId);
    void onRemove(int commentId);

    engine::Sprite* m_window = nullptr;
    engine::Sprite* m_portrait = nullptr;
    engine::Node* m_portraitFrame = nullptr;
    engine::Label* m_heroName = nullptr;
    engine::Sprite* m_loadingCircle = nullptr;
    engine::LayerColor* m_container = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    VHEditBox* m_editBox = nullptr;
    std::vector<kit::Button*> m_classButtons;
    std::vector<kit::Button*> m_sortButtons;
    std::vector<Row> m_rows;
    const CharacterTemplate* m_hero = nullptr;

    std::string m_host;
    int m_port = 0;
    bool m_loading = false;
    bool m_listLoading = false;
    bool m_pagingDown = true;
    bool m_adjustingScroll = false;
    int m_endOffset = 0;
    int m_listSerial = 0;
    float m_retryClock = 0;
    engine::Vec2 m_touch{};
};
