/*
 * Queues analytics events as rows of an SQLite table. Custom and standard events pass through
 * Record, which runs Check and then turns the parameters into JSON text for Insert; the service's
 * own "system" events, app_start and logged exceptions, go to Insert directly. Insert and
 * QueuedEvents share the connection under _storeMutex. Recording needs collection to be enabled
 * and Initialize to have run, through Start or ResumeInitialization.
 */
#include "engine/platform/AnalyticsService.h"

#include <sqlite3.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SqliteTransaction.h"

namespace mm {

namespace {

using nlohmann::json;

// The queue is not precious enough to wait for the disk at every event.
constexpr std::string_view Setup = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        time_ms INTEGER NOT NULL,
        kind TEXT NOT NULL,
        name TEXT NOT NULL,
        parameters TEXT NOT NULL,
        user_id TEXT);
)sql";

constexpr std::string_view Context = "AnalyticsService";

json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& typed) { return json(typed); }, value.Value());
}

// Invalid UTF-8 from outside text becomes U+FFFD instead of failing the event.
std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Strings count their raw bytes, without quotes or escapes; other values count the length of their
// JSON, so one written as 12.5 counts 4.
std::size_t TextLength(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value.Value())) {
        return text->size();
    }
    return Dump(ToJson(value)).size();
}

// JSON has no NaN or infinity and the library would write null for them, so Check turns such
// numbers away first. Types other than double pass.
bool IsFiniteNumber(const AnalyticsValue& value) {
    const auto* number = std::get_if<double>(&value.Value());
    return number == nullptr || std::isfinite(*number);
}

std::string ParametersText(const AnalyticsParameters& parameters) {
    // Starts as an object so that no parameters give "{}"; a default json would dump as "null".
    json object = json::object();
    for (const auto& [name, value] : parameters) {
        object[name] = ToJson(value);
    }
    return Dump(object);
}

// Anything finer than a millisecond is cut off, so times read back by QueuedEvents are whole
// milliseconds.
std::int64_t ToMilliseconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// Cuts by bytes, so it may split a UTF-8 character; Dump later replaces the broken tail with
// U+FFFD.
std::string Truncated(std::string_view text) {
    return std::string(text.substr(0, AnalyticsService::MaxSystemTextBytes));
}

AnalyticsParameters DeviceStatistics() {
    AnalyticsParameters statistics{
        {"processor_count", static_cast<std::int64_t>(std::thread::hardware_concurrency())}};
    utsname system{};
    if (uname(&system) == 0) {
        statistics.emplace("operating_system", std::string(system.sysname));
        statistics.emplace("operating_system_version", std::string(system.release));
        statistics.emplace("device_model", std::string(system.machine));
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // Widened to 64 bits before multiplying, as long may hold only 32: 4194304 pages of 4096
        // bytes make 17179869184 bytes, or 16384 MB.
        statistics.emplace("memory_mb", static_cast<std::int64_t>(pages) * pageSize / (1 << 20));
    }
    return statistics;
}

}  // namespace

AnalyticsService::AnalyticsService(const std::filesystem::path& queueFile, std::string userId,
                                   Clock clock, std::size_t maxQueuedEvents)
    : _store(SqliteStore::Open(queueFile, Setup)),
      _userId(std::move(userId)),
      _clock(std::move(clock)),
      _maxQueuedEvents(maxQueuedEvents) {
    // Registered last, when the members are set, since the listener calls back into this object;
    // the destructor must remove it because it holds a bare this.
    _logListener = Log::OnMessageReceived().AddListener(
        [this](const std::string& message, const std::string& stackTrace, LogKind kind) {
            OnLogMessage(message, stackTrace, kind);
        });
}

AnalyticsService::~AnalyticsService() {
    Log::OnMessageReceived().RemoveListener(_logListener);
}

void AnalyticsService::Start() {
    if (_initializeOnStartup) {
        Initialize();
    }
}

void AnalyticsService::ResumeInitialization() {
    // Ignores the start-up switch that Start obeys, and does nothing once initialised.
    if (!_initialized) {
        Initialize();
    }
}

AnalyticsResult AnalyticsService::CustomEvent(std::string_view name,
                                              const AnalyticsParameters& parameters) {
    return Record("custom", name, parameters);
}

AnalyticsResult AnalyticsService::StandardEvent(std::string_view name,
                                                const AnalyticsParameters& parameters) {
    return Record("standard", name, parameters);
}

std::vector<QueuedAnalyticsEvent> AnalyticsService::QueuedEvents() const {
    const std::lock_guard lock(_storeMutex);
    SqliteStatement select = _store.Connection().Prepare(
        "SELECT id, time_ms, kind, name, parameters, user_id FROM events ORDER BY id");
    std::vector<QueuedAnalyticsEvent> events;
    while (select.Step()) {
        QueuedAnalyticsEvent& event = events.emplace_back();
        event.id = select.ColumnInt64(0);
        event.time =
            std::chrono::system_clock::time_point(std::chrono::milliseconds(select.ColumnInt64(1)));
        event.kind = select.ColumnText(2);
        event.name = select.ColumnText(3);
        event.parameters = select.ColumnText(4);
        if (select.ColumnType(5) != SQLITE_NULL) {
            event.userId = select.ColumnText(5);
        }
    }
    return events;
}

AnalyticsResult AnalyticsService::Record(std::string_view kind, std::string_view name,
                                         const AnalyticsParameters& parameters) {
    const AnalyticsResult result = Check(name, parameters);
    return result == AnalyticsResult::Ok ? Insert(kind, name, ParametersText(parameters)) : result;
}

AnalyticsResult AnalyticsService::Check(std::string_view name,
                                        const AnalyticsParameters& parameters) const {
    // The first failing test decides: a disabled service answers AnalyticsDisabled even before
    // initialisation.
    if (!_enabled) {
        return AnalyticsResult::AnalyticsDisabled;
    }
    if (!_initialized) {
        return AnalyticsResult::NotInitialized;
    }
    if (name.empty() || name.size() > MaxNameBytes) {
        return AnalyticsResult::InvalidData;
    }
    if (parameters.size() > MaxParameters) {
        return AnalyticsResult::TooManyItems;
    }
    // Names and values add up across all parameters: "level" with a value written as 12 adds 5 + 2
    // = 7 bytes. A total equal to the limit passes.
    std::size_t bytes = 0;
    for (const auto& [parameterName, value] : parameters) {
        if (parameterName.empty() || !IsFiniteNumber(value)) {
            return AnalyticsResult::InvalidData;
        }
        bytes += parameterName.size() + TextLength(value);
    }
    return bytes > MaxParameterBytes ? AnalyticsResult::SizeLimitReached : AnalyticsResult::Ok;
}

AnalyticsResult AnalyticsService::Insert(std::string_view kind, std::string_view name,
                                         const std::string& parameters) {
    try {
        const std::lock_guard lock(_storeMutex);
        SqliteConnection& connection = _store.Connection();
        SqliteTransaction transaction(connection);
        SqliteStatement insert = connection.Prepare(
            "INSERT INTO events (time_ms, kind, name, parameters, user_id) "
            "VALUES (?1, ?2, ?3, ?4, ?5)");
        insert.BindInt64(1, ToMilliseconds(_clock())).BindText(2, kind).BindText(3, name);
        insert.BindText(4, parameters);
        // The switch is read at each insert, so changing it takes effect with the next event.
        if (_limitUserTracking) {
            insert.BindNull(5);
        } else {
            insert.BindText(5, _userId);
        }
        insert.Run();
        // Ids only grow, so the oldest rows go first: with a limit of 1000 and a new id of 1500,
        // ids up to 500 go and 501 to 1500 stay. Gaps in the ids leave fewer rows than the limit.
        // LastInsertRowId must be read after the insert has run.
        SqliteStatement trim = connection.Prepare("DELETE FROM events WHERE id <= ?1");
        trim.BindInt64(1,
                       connection.LastInsertRowId() - static_cast<std::int64_t>(_maxQueuedEvents))
            .Run();
        transaction.Commit();
        return AnalyticsResult::Ok;
    } catch (const std::exception& e) {
        Log::Exception(e, Context);
        return AnalyticsResult::StorageFailed;
    }
}

void AnalyticsService::Initialize() {
    // Set even when collection is off, so events pass Check once it is enabled; only the app_start
    // row is skipped. Insert's result is ignored, so a failed app_start does not stop start-up.
    _initialized = true;
    if (_enabled) {
        Insert("system", "app_start",
               ParametersText(_deviceStats ? DeviceStatistics() : AnalyticsParameters{}));
    }
}

void AnalyticsService::OnLogMessage(const std::string& message, const std::string& stackTrace,
                                    LogKind kind) {
    // Insert is called without Check, so the switches are tested here, and Truncated bounds the
    // text in place of the size limit.
    if (kind != LogKind::Exception || !_performanceReporting || !_enabled || !_initialized) {
        return;
    }
    Insert(
        "system", "exception",
        ParametersText({{"message", Truncated(message)}, {"stackTrace", Truncated(stackTrace)}}));
}

}  // namespace mm
