#pragma once

#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/ListenerId.h"
#include "engine/platform/LeaderboardScore.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/helpers/SceneSingleton.h"
#include "game/presentation/Colors.h"

namespace mm::game {

// The leaderboard screen of the local games services, drawn over the game the way a platform's
// own leaderboard view opens over an app: when the service reports its screen shown, the best
// scores fill the rows, the signed-in player's line highlighted (in the last row when the
// player is not among the best), and the close button tells the service the screen is closed.
// It lives on a root object and survives scene loads, so it serves every scene.
//
// Scene contract: "Screen" (inactive at first), holding "Rows", whose children are the rows in
// order, each an image (tinted to highlight) with the texts "Rank", "Name" and "Score", the
// object "Empty" shown when the board has no scores, and the button "Close". Without one of them
// it logs an error and shows nothing.
class LeaderboardView final : public SceneSingleton<LeaderboardView> {
public:
    static constexpr const char* ScreenName = "Screen";
    static constexpr const char* RowsName = "Screen/Rows";
    static constexpr const char* EmptyName = "Screen/Empty";
    static constexpr const char* CloseName = "Screen/Close";
    static constexpr const char* Rank = "Rank";
    static constexpr const char* Name = "Name";
    static constexpr const char* Score = "Score";

    static constexpr Color Highlight = Colors::Yellow;
    // The texts of the highlighted line, dark on the yellow.
    static constexpr Color HighlightText = Color32(31, 31, 41, 255).ToColor();

    bool IsShown() const { return _screen && _screen->ActiveSelf(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Row {
        Ref<SceneObject> object;
        Ref<Image> background;
        Ref<Text> rank;
        Ref<Text> name;
        Ref<Text> score;
    };

    bool findParts();
    void open(const std::string& leaderboardId);
    // Until the scores have come, neither rows nor "Empty" show.
    void clear();
    void fill(const std::vector<LeaderboardScore>& scores);
    void show(Row& row, const LeaderboardScore* entry, bool own);
    void close();

    Ref<SceneObject> _screen;
    Ref<SceneObject> _empty;
    Ref<Button> _close;
    std::vector<Row> _rows;
    // The rows' own colours, given back to a row that is no longer highlighted.
    Color _rowColor;
    Color _textColor;
    ListenerId _listener;
    bool _listening = false;
};

}  // namespace mm::game
