/*
 * Puts the scores that the leaderboard service delivers into a fixed set of rows. Awake looks up
 * the parts and only then starts listening; the service's signal leads to open, which empties the
 * screen, shows it and asks for scores, and their arrival leads to fill and, row by row, to show.
 * Callbacks hold the view as a Ref because they may come after it is gone. After the set-up, a set
 * `_screen` stands for a complete set of parts.
 */
#include "game/presentation/LeaderboardView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Transform.h"

namespace mm::game {

namespace {

// Null as long as no platform services are installed; callers ask anew each time instead of
// keeping the pointer.
ILeaderboardService* Service() {
    return PlatformServices::IsInstalled() ? &PlatformServices::Instance().Leaderboard() : nullptr;
}

template <class T>
Ref<T> PartOf(const Transform& root, const char* path) {
    // A missing object and a missing component both end as an empty Ref, so the caller has one
    // case to test.
    const Transform* found = root.Find(path);
    return Ref<T>(found != nullptr ? found->GetSceneObject().GetComponent<T>() : nullptr);
}

}  // namespace

void LeaderboardView::Awake() {
    SceneSingleton<LeaderboardView>::Awake();
    // A second view, or one with parts missing, stops here without listening, so it does not react
    // to the service's signal.
    if (&Instance() != this || !findParts()) {
        return;
    }
    _screen->SetActive(false);
    _close->OnClick().AddListener([view = Ref<LeaderboardView>(this)] {
        if (view) {
            view->close();
        }
    });
    if (ILeaderboardService* service = Service()) {
        _listener = service->OnLeaderboardUiShown().AddListener(
            [view = Ref<LeaderboardView>(this)](const std::string& leaderboardId) {
                if (view) {
                    view->open(leaderboardId);
                }
            });
        // Marks that `_listener` holds a real registration; OnDestroy of a view that stopped
        // earlier must not remove one by a default id.
        _listening = true;
    }
}

void LeaderboardView::OnDestroy() {
    if (ILeaderboardService* service = Service(); service != nullptr && _listening) {
        service->OnLeaderboardUiShown().RemoveListener(_listener);
    }
}

bool LeaderboardView::findParts() {
    const Transform* screen = GetTransform().Find(ScreenName);
    const Transform* rows = GetTransform().Find(RowsName);
    const Transform* empty = GetTransform().Find(EmptyName);
    _close = PartOf<Button>(GetTransform(), CloseName);
    if (screen != nullptr && rows != nullptr && empty != nullptr) {
        _screen = Ref<SceneObject>(&screen->GetSceneObject());
        _empty = Ref<SceneObject>(&empty->GetSceneObject());
        for (int i = 0; i < rows->ChildCount(); ++i) {
            const Transform& row = rows->GetChild(i);
            _rows.push_back({Ref<SceneObject>(&row.GetSceneObject()),
                             Ref<Image>(row.GetSceneObject().GetComponent<Image>()),
                             PartOf<Text>(row, Rank), PartOf<Text>(row, Name),
                             PartOf<Text>(row, Score)});
        }
    }
    const bool rowsSetUp =
        !_rows.empty() && std::all_of(_rows.begin(), _rows.end(), [](const Row& r) {
            return r.background && r.rank && r.name && r.score;
        });
    if (!_screen || !_close || !rowsSetUp) {
        Log::Error(ToString() +
                   ": the parts \"Screen\", \"Screen/Close\" (a button) and "
                   "\"Screen/Rows\" with rows of an image and the texts \"Rank\", \"Name\" and "
                   "\"Score\", and \"Screen/Empty\" are needed");
        // Emptied again even if the screen was found, because IsShown, open and close test this
        // Ref alone.
        _screen = {};
        return false;
    }
    // Taken from the first row before a highlight has tinted it and given to every row, so the
    // rows are expected to share their colours.
    _rowColor = _rows.front().background->GetColor();
    _textColor = _rows.front().name->GetColor();
    return true;
}

void LeaderboardView::open(const std::string& leaderboardId) {
    ILeaderboardService* service = Service();
    if (service == nullptr || !_screen) {
        return;
    }
    clear();
    _screen->SetActive(true);
    service->LoadScores(leaderboardId, [view = Ref<LeaderboardView>(this)](
                                           const std::vector<LeaderboardScore>& scores) {
        // Scores that arrive while the screen is closed are dropped.
        if (view && view->IsShown()) {
            view->fill(scores);
        }
    });
}

void LeaderboardView::clear() {
    _empty->SetActive(false);
    for (Row& row : _rows) {
        row.object->SetActive(false);
    }
}

// The best scores first; the player's own line takes the last row when it comes after them.
void LeaderboardView::fill(const std::vector<LeaderboardScore>& scores) {
    const ILeaderboardService* service = Service();
    const std::string own = service != nullptr ? service->LocalUser().id : std::string();
    const auto isOwn = [&own](const LeaderboardScore& entry) {
        // Without a signed-in id nothing counts as own, not even an entry whose id is empty too.
        return !own.empty() && entry.userId == own;
    };
    std::vector<const LeaderboardScore*> shown;
    for (const LeaderboardScore& entry : scores) {
        if (shown.size() < _rows.size()) {
            shown.push_back(&entry);
        } else if (isOwn(entry)) {
            // With three rows and the player fifth, the rows hold entries 1, 2 and 5: the third
            // gives way. There is a last element to replace, as findParts demands at least one
            // row.
            shown.back() = &entry;
        }
    }
    _empty->SetActive(shown.empty());
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const LeaderboardScore* entry = i < shown.size() ? shown[i] : nullptr;
        show(_rows[i], entry, entry != nullptr && isOwn(*entry));
    }
}

void LeaderboardView::show(Row& row, const LeaderboardScore* entry, bool own) {
    row.object->SetActive(entry != nullptr);
    // Colours are set for unused rows as well, so a row highlighted for one board is plain again
    // at the next.
    row.background->SetColor(own ? Highlight : _rowColor);
    for (Text* text : {row.rank.Get(), row.name.Get(), row.score.Get()}) {
        text->SetColor(own ? HighlightText : _textColor);
    }
    if (entry == nullptr) {
        return;
    }
    row.rank->SetText(std::to_string(entry->rank));
    row.name->SetText(entry->userName);
    row.score->SetText(std::to_string(entry->value));
}

void LeaderboardView::close() {
    if (ILeaderboardService* service = Service()) {
        service->CloseLeaderboardUi();
    }
    if (_screen) {
        _screen->SetActive(false);
    }
}

}  // namespace mm::game
