/*
 * Reads the simulated network's settings from JSON and looks them up by ad-unit id. fromJson runs
 * readConfig inside JsonFile::read; readConfig checks the top-level keys and passes each block of
 * unit settings to readBehaviour. Unknown keys and out-of-range values end the read with an error
 * that names the key. The result is built in a local and moved out at the end, so a refused config
 * leaves the caller's one untouched.
 */
#include "platform/services/ads/NetworkConfig.h"

#include "platform/engine/JsonFile.h"

namespace ads {

namespace {

// Overwrites only the settings named in the object, so b must already hold its fallbacks. A
// failure part-way leaves the earlier keys applied; both uses below pass a local that is dropped
// on error.
bool readBehaviour(const nlohmann::json& j, const std::string& where, UnitBehaviour& b, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        const std::string at = where + "." + key;
        if (key == "fill") {
            if (v == "always") {
                b.fill = UnitBehaviour::Fill::Always;
            } else if (v == "never") {
                b.fill = UnitBehaviour::Fill::Never;
            } else if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1) {
                // A number stays a probability even at the ends: 0 gives Probability with 0, not
                // Never.
                b.fill = UnitBehaviour::Fill::Probability;
                b.probability = v.get<double>();
            } else {
                error = at + ": expected \"always\", \"never\" or a number from 0 to 1";
                return false;
            }
        } else if (key == "latencySeconds" || key == "showSeconds") {
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 3600) {
                error = at + ": expected seconds from 0 to 3600";
                return false;
            }
            (key == "latencySeconds" ? b.latencySeconds : b.showSeconds) = v.get<double>();
        } else if (key == "rewardEarned") {
            if (!v.is_boolean()) {
                error = at + ": expected true or false";
                return false;
            }
            b.rewardEarned = v.get<bool>();
        } else {
            error = at + ": unknown key";
            return false;
        }
    }
    return true;
}

} // namespace

// Looks up without adding an entry. The result refers into this config, so it must not outlive it.
const UnitBehaviour& NetworkConfig::behaviourOf(const std::string& adUnitId) const {
    auto it = units.find(adUnitId);
    return it == units.end() ? defaults : it->second;
}

UnitBehaviour& NetworkConfig::unit(const std::string& adUnitId) {
    auto it = units.find(adUnitId);
    // A new entry copies the defaults as they are now; later changes to the defaults don't reach
    // it.
    if (it == units.end()) it = units.emplace(adUnitId, defaults).first;
    return it->second;
}

bool NetworkConfig::fromJson(const nlohmann::json& json, NetworkConfig& out, std::string& error) {
    bool read = false;
    // Two results are kept apart: read tells whether readConfig accepted the content, and the
    // message is shortened only when JsonFile::read itself returns false.
    if (!engine::JsonFile::read("", error, [&] { read = readConfig(json, out, error); })) {
        error.erase(0, 2);
        return false;
    }
    return read;
}

bool NetworkConfig::readConfig(const nlohmann::json& json, NetworkConfig& out, std::string& error) {
    if (!json.is_object()) {
        error = "expected an object";
        return false;
    }
    NetworkConfig c;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "format") {
            if (v != 1) {
                error = "format: only format 1 is known";
                return false;
            }
        } else if (key == "seed") {
            // Checked in 64 bits before narrowing, as 4294967296 would otherwise wrap to 0.
            if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 0xffffffffull) {
                error = "seed: expected a whole number from 0 to 4294967295";
                return false;
            }
            c.seed = v.get<std::uint32_t>();
        } else if (key == "initSeconds") {
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 60) {
                error = "initSeconds: expected seconds from 0 to 60";
                return false;
            }
            c.initSeconds = v.get<double>();
        } else if (key == "screenWidth") {
            if (!v.is_number_integer() || v.get<std::int64_t>() < 1 || v.get<std::int64_t>() > 16384) {
                error = "screenWidth: expected a whole number of points from 1 to 16384";
                return false;
            }
            c.screenWidth = v.get<int>();
        } else if (key == "defaults") {
            if (!readBehaviour(v, "defaults", c.defaults, error)) return false;
        } else if (key != "units") {
            error = key + ": unknown key";
            return false;
        }
    }
    // Units start from the defaults, whatever order the keys came in.
    if (json.contains("units")) {
        const nlohmann::json& units = json["units"];
        if (!units.is_object()) {
            error = "units: expected an object of ad-unit ids";
            return false;
        }
        for (auto it = units.begin(); it != units.end(); ++it) {
            // With a default latency of 2, a unit that sets only its fill keeps the latency of 2.
            UnitBehaviour b = c.defaults;
            if (!readBehaviour(it.value(), "units." + it.key(), b, error)) return false;
            c.units[it.key()] = b;
        }
    }
    out = std::move(c);
    return true;
}

} // namespace ads
