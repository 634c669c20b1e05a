// Every text of the About window. UTF-8; photo k is resources/photos/photo0k.jpg.
#include <array>

#include "about/about_texts.h"

namespace horvane {

// The author and contact address read the same in every language, so they stand apart from the
// per-language table below.
const std::string_view kAuthorName = "The Horvane developers";
const std::string_view kContactAddress = "https://horvane.github.io/";
// Two translator credits per line, each a name with its id in brackets and three blanks between
// them; all languages share them too.
const std::string_view kTranslatorLine1 = "Orlisk (es)   Orlisk (de)";
const std::string_view kTranslatorLine2 = "Orlisk (fr)   Orlisk (nl)";

namespace {

// Indexed by interface language: English, Spanish, German, French, Dutch.
constexpr std::array<AboutLanguageTexts, 5> kAboutTexts{{
    {{
         "Golden dune grass above a blue sea",
         "Young blades of grass, close up",
         "A drop of water splashing into water",
         "Storm clouds over fields, seen from the road",
         "A ladybird among forget-me-nots",
         "A yellow flower in the sunlight",
         "A red and yellow flower in a garden",
         "Raindrops on green leaves",
         "Dandelion seeds in front of orange flowers",
         "Sunlight through a green leaf",
     },
     "Thanks to",
     "Keeps your PC clock right."},
    {{
         "Hierba dorada de las dunas sobre un mar azul",
         "Briznas de hierba joven, de cerca",
         "Una gota de agua salpicando en el agua",
         "Nubes de tormenta sobre el campo, desde la carretera",
         "Una mariquita entre nomeolvides",
         "Una flor amarilla a la luz del sol",
         "Una flor roja y amarilla en un jardín",
         "Gotas de lluvia sobre hojas verdes",
         "Semillas de diente de león ante flores naranjas",
         "La luz del sol a través de una hoja verde",
     },
     "Gracias a",
     "Mantiene su PC en hora."},
    {{
         "Goldenes Dünengras über blauem Meer",
         "Junge Grashalme aus der Nähe",
         "Ein Wassertropfen fällt ins Wasser",
         "Gewitterwolken über Feldern, von der Straße aus",
         "Ein Marienkäfer zwischen Vergissmeinnicht",
         "Eine gelbe Blüte im Sonnenlicht",
         "Eine rot-gelbe Blüte in einem Garten",
         "Regentropfen auf grünen Blättern",
         "Löwenzahnsamen vor orangefarbenen Blüten",
         "Sonnenlicht durch ein grünes Blatt",
     },
     "Danke an",
     "Hält die Uhr Ihres PCs genau."},
    {{
         "Herbes dorées des dunes au-dessus d'une mer bleue",
         "Jeunes brins d'herbe, de près",
         "Une goutte d'eau qui tombe dans l'eau",
         "Nuages d'orage sur les champs, vus de la route",
         "Une coccinelle parmi les myosotis",
         "Une fleur jaune au soleil",
         "Une fleur rouge et jaune dans un jardin",
         "Gouttes de pluie sur des feuilles vertes",
         "Graines de pissenlit devant des fleurs orange",
         "Le soleil à travers une feuille verte",
     },
     "Remerciements à ",
     "Garde votre PC à l'heure."},
    {{
         "Goudkleurig duingras boven een blauwe zee",
         "Jonge grassprieten van dichtbij",
         "Een waterdruppel valt in het water",
         "Onweerswolken boven de velden, gezien vanaf de weg",
         "Een lieveheersbeestje tussen vergeet-mij-nietjes",
         "Een gele bloem in het zonlicht",
         "Een rood-gele bloem in een tuin",
         "Regendruppels op groene bladeren",
         "Paardenbloemzaadjes voor oranje bloemen",
         "Zonlicht door een groen blad",
     },
     "Met dank aan",
     "Houdt de klok van uw pc gelijk."},
}};

}  // namespace

// Maps an interface language index to its texts: 0 English, 1 Spanish, 2 German, 3 French, 4
// Dutch. Each entry holds ten photo captions in photo order, then the thanks word, then the note
// line.
const AboutLanguageTexts* AboutTextsFor(int language) {
    // Any index below 0 or from 5 up yields nullptr, so callers must test the result. The About
    // window's load step then leaves its captions and thanks word empty.
    if (language < 0 || language >= static_cast<int>(kAboutTexts.size())) return nullptr;
    // The range check keeps the cast to size_t exact. The table has static storage, so the
    // returned pointer stays valid for the whole run.
    return &kAboutTexts[static_cast<std::size_t>(language)];
}

}  // namespace horvane
