/*
 * Turns recipe text into Recipe values, one line at a time. The first word of a line selects a
 * handler, and an effect or tune line opens a recipe that the following lines fill until the next
 * such line or the end of the file closes it. `score` is set only inside a tune and decides how
 * those lines are understood. Handlers remove the options they know from the line, so a leftover
 * one is reported as an error. Instruments outlive a file, while an open recipe does not.
 */
#include "synth/recipe_reader.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace synth {
namespace {

constexpr float kDefaultLayerLength = 0.1f;

// The reference points into `line` and is valid only as long as that line is.
const std::string& WordAt(const Line& line, size_t index) {
    if (index >= line.Words().size()) throw std::runtime_error("a name is missing");
    return line.Words()[index];
}

// Exactly one separator is accepted: `1-4` gives 1 and 4, while `1-4-8` splits into three pieces
// and throws.
std::pair<float, float> ParsePair(const std::string& text, char separator) {
    const std::vector<std::string> halves = Split(text, separator);
    if (halves.size() != 2) throw std::runtime_error("'" + text + "' is not two numbers joined by " + separator);
    return {ParseNumber(halves[0]), ParseNumber(halves[1])};
}

// A leading digit means hertz, as in `440`; anything else is read as the name of a key. The cast
// is needed because isdigit is undefined for negative char values.
float ParseFrequency(const std::string& text) {
    return std::isdigit(static_cast<unsigned char>(text[0])) != 0 ? ParseNumber(text) : FrequencyOf(ParseKey(text));
}

// `5:0.3` sets a rate of 5 and a depth of 0.3. Without the option the wobble inherited from the
// base instrument stays.
void TakeWobble(Line& line, const std::string& key, Wobble& wobble) {
    if (const auto text = line.Take(key)) std::tie(wobble.rate, wobble.depth) = ParsePair(*text, ':');
}

void TakePartials(Line& line, std::vector<Partial>& partials) {
    const auto text = line.Take("partials");
    if (!text) return;
    // The list replaces the inherited partials instead of adding to them, and only once the option
    // is known to be present.
    partials.clear();
    for (const std::string& piece : Split(*text, ',')) {
        const auto [ratio, gain] = ParsePair(piece, ':');
        partials.push_back({ratio, gain});
    }
}

// `| C | F G |` gives the bars {C} and {F, G}. Leading, doubled and trailing bar lines leave no
// empty bar behind, which LayOut and ChordAt rely on when they index by a bar's word count.
// Further lines append, so a pattern can span several.
void AppendBars(std::vector<Bar>& bars, const Line& line, size_t firstWord) {
    bars.emplace_back();
    for (size_t i = firstWord; i < line.Words().size(); ++i) {
        if (line.Words()[i] != "|") {
            bars.back().push_back(line.Words()[i]);
        } else if (!bars.back().empty()) {
            bars.emplace_back();
        }
    }
    if (bars.back().empty()) bars.pop_back();
}

// Works on its own copy. Variant 2 of `step` becomes `step2` with seed 200, so its random parts
// differ even at a shift of 0; a shift of 12 doubles each frequency.
Recipe VariantOf(Recipe recipe, unsigned number, float semitones) {
    recipe.name += std::to_string(number);
    recipe.seed = number * 100;
    for (Track& track : recipe.tracks) {
        for (Note& note : track.notes) note.frequency *= std::exp2(semitones / 12);
    }
    return recipe;
}

}  // namespace

// Every other instrument derives from one that is already in the map, so these five must exist
// before the first line is read.
RecipeReader::RecipeReader() {
    instruments["sine"].wave = Wave::Sine;
    instruments["triangle"].wave = Wave::Triangle;
    instruments["saw"].wave = Wave::Saw;
    instruments["square"].wave = Wave::Square;
    instruments["noise"].wave = Wave::Noise;
}

std::vector<Recipe> RecipeReader::Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    int lineNumber = 0;
    try {
        for (std::string text; std::getline(file, text);) {
            ++lineNumber;
            ReadLine(Line(text));
        }
        // The end of a file closes the last recipe. This happens inside the try block so that its
        // errors also carry the path and a line number, here that of the last line.
        FinishRecipe();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.string() + ":" + std::to_string(lineNumber) + ": " + error.what());
    }
    return std::exchange(finished, {});
}

void RecipeReader::ReadLine(Line line) {
    // A line without words can still hold options, and those are an error.
    if (line.Words().empty()) return line.ExpectAllTaken();
    const std::string& keyword = line.Words()[0];
    if (keyword == "instrument") {
        ReadInstrument(line);
    } else if (keyword == "effect") {
        BeginEffect(line);
    } else if (keyword == "tune") {
        // These three keywords are tested first, so they keep their meaning inside a recipe. In an
        // effect any other first word names a layer's instrument; in a tune what is left after
        // `chords` and `part` continues the latest part's pattern.
        BeginTune(line);
    } else if (recipe && !score) {
        ReadLayer(line);
    } else if (score && keyword == "chords") {
        AppendBars(score->chords, line, 1);
    } else if (score && keyword == "part") {
        ReadPart(line);
    } else if (score && !score->parts.empty()) {
        AppendBars(score->parts.back().pattern, line, 0);
    } else {
        throw std::runtime_error("'" + keyword + "' means nothing here");
    }
    line.ExpectAllTaken();
}

void RecipeReader::ReadInstrument(Line& line) {
    // The right side is evaluated first, so a new name is not yet in the map while its base is
    // looked up. Tracks hold copies, so redefining an instrument leaves earlier tracks alone.
    instruments[WordAt(line, 1)] = TakeInstrument(line, 2);
}

void RecipeReader::BeginRecipe(Line& line) {
    // The previous recipe must be stored before emplace replaces it.
    FinishRecipe();
    recipe.emplace().name = WordAt(line, 1);
    line.Take("level", recipe->level);
    line.Take("room", recipe->room);
}

void RecipeReader::BeginEffect(Line& line) {
    BeginRecipe(line);
    line.TakeAmount("loop", recipe->loopLength);
    line.Take("variants", variants);
}

void RecipeReader::BeginTune(Line& line) {
    BeginRecipe(line);
    score.emplace();
    line.TakeAmount("tempo", score->tempo);
    line.TakeAmount("beats", score->beats);
    line.Take("swing", score->swing);
    score->bars = static_cast<int>(ParseNumber(line.Take("bars").value_or("16")));
    if (score->bars < 0) throw std::runtime_error("'bars' cannot be negative");
    recipe->stereo = true;
    // Needs tempo, beats and bars to be set already. The defaults give 16 * 4 * 60 / 100 = 38.4
    // seconds.
    recipe->loopLength = score->Seconds();
}

void RecipeReader::ReadLayer(Line& line) {
    Track track = TakeTrack(line, 0);
    Note note{.length = kDefaultLayerLength};
    float every = 0;
    line.TakeAmount("at", note.start);
    line.TakeAmount("length", note.length);
    line.TakeAmount("every", every);
    std::vector<std::string> pitches(line.Words().begin() + 1, line.Words().end());
    if (pitches.empty()) pitches = {"o"};
    // Each pitch starts `every` seconds after the one before: `at=0.1 every=0.05` with two pitches
    // gives notes at 0.1 and 0.15. With `every` at 0 they sound together.
    for (const std::string& pitch : pitches) {
        note.frequency = pitch == "o" ? track.instrument.pitch : ParseFrequency(pitch);
        track.notes.push_back(note);
        note.start += every;
    }
    recipe->tracks.push_back(std::move(track));
}

void RecipeReader::ReadPart(Line& line) {
    Part part;
    part.track = TakeTrack(line, 1);
    line.Take("pan", part.track.pan);
    line.Take("legato", part.legato);
    if (const auto key = line.Take("above")) part.lowest = ParseKey(*key);
    if (const auto semitones = line.Take("shift")) part.shift = static_cast<int>(ParseNumber(*semitones));
    // `1-4,9-12` gives two stretches; without the option the part plays through all bars of the
    // tune.
    for (const std::string& stretch : Split(line.Take("bars").value_or("1-" + std::to_string(score->bars)), ',')) {
        const auto [first, last] = ParsePair(stretch, '-');
        part.stretches.emplace_back(static_cast<int>(first), static_cast<int>(last));
    }
    // This has to precede the push_back, while back() is still the previous part. Pattern lines
    // that follow extend the copy.
    if (line.Words().back() == "again" && !score->parts.empty()) part.pattern = score->parts.back().pattern;
    score->parts.push_back(std::move(part));
}

void RecipeReader::FinishRecipe() {
    if (!recipe) return;
    if (score) {
        // Parts are performed only now because chord lines can come after them.
        for (const Part& part : score->parts) recipe->tracks.push_back(Perform(*score, part));
    }
    if (recipe->tracks.empty()) throw std::runtime_error(recipe->name + " is silent");
    // Without variants the recipe keeps its plain name; otherwise only the numbered variants are
    // stored.
    if (variants.empty()) finished.push_back(*recipe);
    for (unsigned i = 0; i < variants.size(); ++i) finished.push_back(VariantOf(*recipe, i + 1, variants[i]));
    recipe.reset();
    score.reset();
    variants.clear();
}

Instrument RecipeReader::TakeInstrument(Line& line, size_t word) const {
    const auto base = instruments.find(WordAt(line, word));
    if (base == instruments.end()) throw std::runtime_error("unknown instrument '" + WordAt(line, word) + "'");
    // A copy, so the options on this line change neither the base nor other tracks. An option that
    // is absent keeps the base's value.
    Instrument instrument = base->second;
    line.Take("pitch", instrument.pitch);
    TakePartials(line, instrument.partials);
    line.Take("damp", instrument.damp);
    line.Take("detune", instrument.detune);
    line.Take("bend", instrument.bend);
    TakeWobble(line, "vibrato", instrument.vibrato);
    TakeWobble(line, "tremolo", instrument.tremolo);
    line.Take("grains", instrument.grains);
    line.Take("lowpass", instrument.lowpass);
    line.Take("highpass", instrument.highpass);
    line.Take("bandpass", instrument.bandpass);
    line.Take("resonance", instrument.resonance);
    line.Take("formants", instrument.formants);
    line.TakeAmount("attack", instrument.attack);
    line.TakeAmount("decay", instrument.decay);
    line.TakeAmount("release", instrument.release);
    return instrument;
}

Track RecipeReader::TakeTrack(Line& line, size_t word) const {
    Track track;
    track.instrument = TakeInstrument(line, word);
    line.Take("gain", track.gain);
    return track;
}

}  // namespace synth
