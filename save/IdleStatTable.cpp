/*
 * Turns the text of the stats file into three validated stats, or falls back to built-in ones.
 * LoadIdleStats reads the file and hands the text to ParseIdleStats, which runs one Checker over
 * the three roles. The Checker gathers errors instead of stopping at the first, so one run can
 * report several. The parsed table replaces the defaults only when that list stays empty, so a
 * caller never gets some stats from the file and others from the built-in table.
 */
#include "save/IdleStatTable.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonText.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"

namespace Orv::IncrimantalIdleSystem {

namespace {

// The currency is not a parameter: it stays at IdleStat's default, Coin.
IdleStat Make(std::string id, float value, float step, float cost, float factor) {
    IdleStat s;
    s.StatID = std::move(id);
    s.InitialValue = value;
    s.UpgradeMultiplier = step;
    s.InitialCost = cost;
    s.CostMultiplier = factor;
    return s;
}

// Collects the errors of one file. The same instance has to check all three stats, because ids_
// remembers the StatIDs seen so far and is how a duplicate is noticed.
class Checker {
  public:
    explicit Checker(std::string file) : file_(std::move(file)) {}
    void Fail(const std::string& place, const std::string& reason) {
        // Produces lines such as "idle_stats.json: at /Income/InitialCost: must not be negative";
        // an empty place means the document root.
        errors.push_back(file_ + ": at " + (place.empty() ? "/" : place) + ": " + reason);
    }

    // Reads a finite number into `out` when present; `rule` is an extra check with its message.
    template <class Rule>
    void Number(const nlohmann::json& stat, const std::string& place, const char* key, float& out, Rule rule,
                const char* ruleText) {
        auto it = stat.find(key);
        // An absent member is no error: `out` keeps the IdleStat default it came with.
        if (it == stat.end()) return;
        std::string where = place + "/" + key;
        if (!it->is_number()) return Fail(where, std::string("must be a number, found ") + it->type_name());
        double v = it->get<double>();
        // The limit of 1e30 also keeps the cast to float in range, as a float ends near 3.4e38.
        if (!std::isfinite(v) || std::fabs(v) > 1e30) return Fail(where, "must be a finite number");
        if (!rule(v)) return Fail(where, ruleText);
        out = static_cast<float>(v);
    }

    // Returns early only when there is no object to look into. After that each member is checked
    // on its own, so a bad id does not hide a bad cost.
    void Stat(const nlohmann::json& root, const char* role, IdleStat& out) {
        std::string place = std::string("/") + role;
        auto it = root.find(role);
        if (it == root.end()) return Fail(place, "the stat is missing");
        if (!it->is_object()) return Fail(place, std::string("must be an object, found ") + it->type_name());
        const nlohmann::json& stat = *it;
        static const std::set<std::string> known = {"StatID",      "InitialValue",   "UpgradeMultiplier",
                                                    "InitialCost", "CostMultiplier", "ExchangeType"};
        // Without this check a misspelt optional member would go unnoticed and its default would
        // be used.
        for (const auto& [key, value] : stat.items())
            if (!known.count(key)) Fail(place + "/" + key, "unknown member");
        IdleStat s;
        auto id = stat.find("StatID");
        if (id == stat.end()) {
            Fail(place + "/StatID", "the stat id is missing");
        } else if (!id->is_string() || id->get<std::string>().empty()) {
            Fail(place + "/StatID", "must be a non-empty text");
        } else {
            s.StatID = id->get<std::string>();
            // insert reports false for an id already taken. Two stats with one id would share a
            // single stored level, since levels are kept under StatID.
            if (!ids_.insert(s.StatID).second)
                Fail(place + "/StatID", "\"" + s.StatID + "\" is used by another stat");
        }
        auto any = [](double) { return true; };
        Number(stat, place, "InitialValue", s.InitialValue, any, "");
        Number(stat, place, "UpgradeMultiplier", s.UpgradeMultiplier, any, "");
        Number(
            stat, place, "InitialCost", s.InitialCost, [](double v) { return v >= 0; },
            "must not be negative");
        // Zero is refused here though InitialCost allows it: the factor is raised to the level, so
        // 0 would make every upgrade after the first free.
        Number(
            stat, place, "CostMultiplier", s.CostMultiplier, [](double v) { return v > 0; },
            "must be above 0");
        if (auto ex = stat.find("ExchangeType"); ex != stat.end()) {
            // A value that is not text and an unknown name both end as nullopt and share one
            // message; "Invalid" does parse, so it needs its own test.
            std::optional<ExchangeType> type =
                ex->is_string() ? ParseExchangeType(ex->get<std::string>()) : std::nullopt;
            if (!type || *type == ExchangeType::Invalid)
                Fail(place + "/ExchangeType", "must name a currency (\"Coin\")");
            else
                s.ExchangeType = *type;
        }
        // Assigned even after errors; ParseIdleStats then drops the whole table.
        out = std::move(s);
    }

    std::vector<std::string> errors;

  private:
    std::string file_;
    std::set<std::string> ids_;
};

}  // namespace

IdleStatTable IdleStatTable::Defaults() {
    IdleStatTable t;
    t.Income = Make("Income", 1.0f, 1.0f, 40.0f, 1.1f);
    // At level 10 the value is 0.6 - 0.02 * 10 = 0.4, and the next level costs 50 * 1.15^10, about
    // 202.
    t.FireRate = Make("FireRate", 0.6f, -0.02f, 50.0f, 1.15f);
    t.ShootRange = Make("ShootRange", 1.2f, 0.03f, 50.0f, 1.15f);
    return t;
}

std::filesystem::path IdleStatTable::DefaultPath() {
    return engine::App::dataPath() / "data" / kFileName;
}

IdleStatLoadResult ParseIdleStats(const std::string& text, const std::string& fileName) {
    IdleStatLoadResult result;
    // Filled first so that the early returns below already carry a usable table.
    result.table = IdleStatTable::Defaults();
    Checker check(fileName);
    nlohmann::json root;
    try {
        root = engine::io::ParseJson(text, fileName);
    } catch (const engine::io::DataError& e) {
        check.Fail(e.path(), e.reason());
        result.errors = std::move(check.errors);
        return result;
    }
    // Stopping here gives a wrong root one clear error instead of a missing-stat error for each
    // role.
    if (!root.is_object()) {
        check.Fail("/", std::string("must be an object, found ") + root.type_name());
        result.errors = std::move(check.errors);
        return result;
    }
    for (const auto& [key, value] : root.items())
        if (key != "Income" && key != "FireRate" && key != "ShootRange")
            check.Fail("/" + key, "unknown stat");
    IdleStatTable read;
    check.Stat(root, "Income", read.Income);
    check.Stat(root, "FireRate", read.FireRate);
    check.Stat(root, "ShootRange", read.ShootRange);
    result.errors = std::move(check.errors);
    if (result.errors.empty()) result.table = std::move(read);
    return result;
}

IdleStatTable LoadIdleStats(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::string> text = engine::io::ReadFile(path, &error);
    IdleStatLoadResult result;
    if (!text) {
        // An unreadable file goes into the same error list as bad content, so both are logged and
        // answered alike below.
        result.table = IdleStatTable::Defaults();
        result.errors.push_back(path.string() + ": at /: cannot be read (" + error + ")");
    } else {
        result = ParseIdleStats(*text, path.string());
    }
    for (const std::string& e : result.errors) engine::Log::Error(e);
    if (!result.ok()) engine::Log::Error(path.string() + ": idle stats rejected, using the built-in values");
    return result.table;
}

}  // namespace Orv::IncrimantalIdleSystem
