/*
 * Turns the remote configuration's JSON into a plain struct and finds the remote name of a text
 * member. Describe pairs each name with its member, and both From and NameOf walk that one list,
 * so a member left out of it is neither read nor named. Reading is done key by key, so one bad
 * value does not cost the others.
 */
#include "interface/sdk/orvane_game_config.h"

namespace game {

// The texts are the remote spelling, and From looks them up as they stand, which is why
// `map_meta_data` differs in style. A member can be renamed freely, but a changed text cuts the
// key off and leaves its default in force.
void OrvaneGameConfig::Describe(Schema<OrvaneGameConfig>& schema) {
    schema.Field("levels", &OrvaneGameConfig::levels);
    schema.Field("interstitialsInfo", &OrvaneGameConfig::interstitialsInfo);
    schema.Field("rewardedInfo", &OrvaneGameConfig::rewardedInfo);
    schema.Field("ticketsInfo", &OrvaneGameConfig::ticketsInfo);
    schema.Field("offersInfo", &OrvaneGameConfig::offersInfo);
    schema.Field("adsFadeInfo", &OrvaneGameConfig::adsFadeInfo);
    schema.Field("resourcesTakeInfo", &OrvaneGameConfig::resourcesTakeInfo);
    schema.Field("trashInfo", &OrvaneGameConfig::trashInfo);
    schema.Field("disableUpgrades", &OrvaneGameConfig::disableUpgrades);
    schema.Field("map_meta_data", &OrvaneGameConfig::map_meta_data);
    schema.Field("factoryMaxProduction", &OrvaneGameConfig::factoryMaxProduction);
    schema.Field("increasedData", &OrvaneGameConfig::increasedData);
    schema.Field("adsBonusData", &OrvaneGameConfig::adsBonusData);
    schema.Field("cameraData", &OrvaneGameConfig::cameraData);
    schema.Field("disableChests", &OrvaneGameConfig::disableChests);
    schema.Field("useFirstTutorial", &OrvaneGameConfig::useFirstTutorial);
    schema.Field("upgradesRemoteData", &OrvaneGameConfig::upgradesRemoteData);
    schema.Field("gemsData", &OrvaneGameConfig::gemsData);
    schema.Field("finishWithAllQuests", &OrvaneGameConfig::finishWithAllQuests);
    schema.Field("abInfo", &OrvaneGameConfig::abInfo);
    schema.Field("arrowData", &OrvaneGameConfig::arrowData);
    schema.Field("patternStagesData", &OrvaneGameConfig::patternStagesData);
    schema.Field("questsBuildingsLockMode", &OrvaneGameConfig::questsBuildingsLockMode);
    schema.Field("showBuildingLockAlways", &OrvaneGameConfig::showBuildingLockAlways);
    schema.Field("skipAllCollectQuests", &OrvaneGameConfig::skipAllCollectQuests);
    schema.Field("skipMainBuildingCollectQuests", &OrvaneGameConfig::skipMainBuildingCollectQuests);
    schema.Field("resellerData", &OrvaneGameConfig::resellerData);
    schema.Field("timingData", &OrvaneGameConfig::timingData);
    schema.Field("disableDynamicQuality", &OrvaneGameConfig::disableDynamicQuality);
    schema.Field("disableQualityTargetFps", &OrvaneGameConfig::disableQualityTargetFps);
    schema.Field("vibroDefaultValue", &OrvaneGameConfig::vibroDefaultValue);
    schema.Field("startFromMetaScene", &OrvaneGameConfig::startFromMetaScene);
}

OrvaneGameConfig OrvaneGameConfig::From(const Json& keys) {
    OrvaneGameConfig config;
    const TypeInfo& type = TypeOf<OrvaneGameConfig>();
    Reader reader(Reader::Mode::Lenient);
    for (const FieldInfo& field : type.fields) {
        const Json* value = keys.Find(field.name);
        // A key that is absent, null or an empty text leaves the member as the struct initialises
        // it: `useFirstTutorial` stays 1 and `factoryMaxProduction` stays -1. This holds for
        // number members too, so an empty text never reaches their reader.
        if (!value || value->IsNull() || (value->IsText() && value->Text().empty())) continue;
        // True when the member is a text but the value is not, as when a record comes as an
        // object. Its JSON is then dumped back to text, so `{"a":1}` arrives in the member as
        // those seven characters and is parsed later by the record's own reader.
        const bool isNested = field.value->type == typeid(std::string) && !value->IsText();
        try {
            field.value->read(reader, isNested ? Json(value->Dump()) : *value, type.Address(&config, field));
        } catch (const ContentError& error) {
            // The catch sits inside the loop, so the keys after the failed one are still read.
            Log::Error("remote {}: {}; the key keeps its default", field.name, error.Complaint());
        }
    }
    return config;
}

// Finds the name by address: the described field that lies where `key` points within a scratch
// object is the one meant. The object's values play no part, and the returned view refers to the
// field's name, not to the scratch object.
std::string_view OrvaneGameConfig::NameOf(std::string OrvaneGameConfig::*key) {
    OrvaneGameConfig config;
    const TypeInfo& type = TypeOf<OrvaneGameConfig>();
    for (const FieldInfo& field : type.fields) {
        if (type.Address(&config, field) == &(config.*key)) return field.name;
    }
    // Reached when the member has no line in Describe.
    return "an undescribed key";
}

}  // namespace game
