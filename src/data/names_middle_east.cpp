// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in animal names: Hebrew, Arabic and Turkish.
// One name per line in animal-index order; the comment gives the index and the English key.
// Names are written as a reader reads them; see names_rows.h for the rules a name follows.

#include "data/names_rows.h"

namespace data::rows {

// One name per line keeps the table easy to read and edit.
// clang-format off

// Hebrew (locale 7).
// Written in reading order; the stored table reverses every name character by character.
const NameRow kHebrewNames = nameRow(
    "גמל",                            //   0 Camel
    "זיקית",                          //   1 Chameleon
    "קונדור",                         //   2 Condor
    "שועל",                           //   3 Fox
    "לטאה",                           //   4 Lizard
    "שפן סלע",                        //   5 Hyrax
    "איגואנה",                        //   6 Iguana
    "נחש מלך",                        //   7 King snake
    "לאמה",                           //   8 Lama
    "ראם",                            //   9 Oryx
    "עקרב",                           //  10 Scorpion
    "עכביש",                          //  11 Spider
    "צב",                             //  12 Turtle
    "נשר",                            //  13 Vulture
    "חמור בר",                        //  14 Wild ass
    "כוכב ים",                        //  15 Starfish
    "כלב ים",                         //  16 Seal
    "ניבתן",                          //  17 Walrus
    "קיפוד ים",                       //  18 Sea urchin
    "סרטן",                           //  19 Crab
    "צדפה",                           //  20 Oyster
    "שושנת ים",                       //  21 Sea anemone
    "מדוזה",                          //  22 Jellyfish
    "דולפין",                         //  23 Dolphin
    "תמנון",                          //  24 Octopus
    "אלמוג",                          //  25 Coral
    "לווייתן קטלן",                   //  26 Orca
    "כריש",                           //  27 Shark
    "צב ים",                          //  28 Sea Turtle
    "סוסון ים",                       //  29 Seahorse
    "דג טרופי",                       //  30 Tropical fish
    "פינגווין",                       //  31 Penguin
    "דבורה",                          //  32 Bee
    "חתול",                           //  33 Cat
    "תרנגולת",                        //  34 Chicken
    "פרה",                            //  35 Cow
    "כלב",                            //  36 Dog
    "חמור",                           //  37 Donkey
    "ברווז",                          //  38 Duck
    "אווזים",                         //  39 Geese
    "עז",                             //  40 Goat
    "סוס",                            //  41 Horse
    "ארנב",                           //  42 Rabbit
    "תרנגול",                         //  43 Rooster
    "כבשה",                           //  44 Sheep
    "תרנגול הודו",                    //  45 Turkey
    "חזיר",                           //  46 Pig
    "דורבן",                          //  47 Porcupine
    "ינשוף",                          //  48 Owl
    "עיט",                            //  49 Eagle
    "צופית",                          //  50 Sunbird
    "גירית",                          //  51 Badger
    "עורב",                           //  52 Crow
    "אייל",                           //  53 Deer
    "עכבר",                           //  54 Mouse
    "סנאי",                           //  55 Squirrel
    "קיפוד",                          //  56 Hedgehog
    "זאב",                            //  57 Wolf
    "דוב",                            //  58 Bear
    "חפרפרת",                         //  59 Mole
    "נקר",                            //  60 Woodpecker
    "בונה",                           //  61 Beaver
    "צפרדע",                          //  62 Frog
    "נמלה",                           //  63 Ant
    "אנקונדה",                        //  64 Anaconda
    "קרדינל",                         //  65 Cardinal
    "שימפנזה",                        //  66 Chimpanzee
    "פומה",                           //  67 Cougar
    "תנין",                           //  68 Crocodile
    "פיל",                            //  69 Elephant
    "טוקן",                           //  70 Toucan
    "גורילה",                         //  71 Gorilla
    "נץ",                             //  72 Hawk
    "יגואר",                          //  73 Jaguar
    "נמר",                            //  74 Leopard
    "קוף",                            //  75 Monkey
    "תוכי",                           //  76 Parrot
    "טפיר",                           //  77 Tapir
    "טיגריס",                         //  78 Tiger
    "אילנית",                         //  79 Tree frog
    "אנטילופה",                       //  80 Antelope
    "גנו",                            //  81 Gnu
    "בבון",                           //  82 Baboon
    "ברדלס",                          //  83 Cheetah
    "זאב ערבות",                      //  84 Coyote
    "ג׳ירפה",                         //  85 Giraffe
    "היפופוטם",                       //  86 Hippo
    "צבוע",                           //  87 Hyena
    "קנגורו",                         //  88 Kangaroo
    "נמייה",                          //  89 Mongoose
    "טווס",                           //  90 Peacock
    "שקנאי",                          //  91 Pelican
    "קרנף",                           //  92 Rhino
    "זברה",                           //  93 Zebra
    "אריה",                           //  94 Lion
    "פרפר",                           //  95 Butterfly
    "דוב קוטב",                       //  96 Polar bear
    "פנדה",                           //  97 Panda
    "זבוב",                           //  98 Fly
    "יען",                            //  99 Ostrich
    "פיל");                           // 100 Elephant

// Arabic (locale 18).
// Written in reading order; the stored table reverses every name character by character.
const NameRow kArabicNames = nameRow(
    "الجمل",                          //   0 Camel
    "حرباء",                          //   1 Chameleon
    "نسر",                            //   2 Condor
    "ثعلب",                           //   3 Fox
    "سحلية",                          //   4 Lizard
    "وبر",                            //   5 Hyrax
    "إغوانا",                         //   6 Iguana
    "ثعبان ملكي",                     //   7 King snake
    "لاما",                           //   8 Lama
    "مها",                            //   9 Oryx
    "عقرب",                           //  10 Scorpion
    "عنكبوت",                         //  11 Spider
    "سلحفاة",                         //  12 Turtle
    "نسر",                            //  13 Vulture
    "حمار بري",                       //  14 Wild ass
    "نجم البحر",                      //  15 Starfish
    "فقمة",                           //  16 Seal
    "فظ",                             //  17 Walrus
    "قنفذ البحر",                     //  18 Sea urchin
    "سلطعون",                         //  19 Crab
    "محار",                           //  20 Oyster
    "شقائق النعمان البحرية",          //  21 Sea anemone
    "قنديل البحر",                    //  22 Jellyfish
    "دلفين",                          //  23 Dolphin
    "أخطبوط",                         //  24 Octopus
    "مرجان",                          //  25 Coral
    "حوت قاتل",                       //  26 Orca
    "قرش",                            //  27 Shark
    "سلحفاة بحرية",                   //  28 Sea Turtle
    "حصان البحر",                     //  29 Seahorse
    "سمكة استوائية",                  //  30 Tropical fish
    "بطريق",                          //  31 Penguin
    "نحلة",                           //  32 Bee
    "قطة",                            //  33 Cat
    "دجاجة",                          //  34 Chicken
    "بقرة",                           //  35 Cow
    "كلب",                            //  36 Dog
    "حمار",                           //  37 Donkey
    "بطة",                            //  38 Duck
    "إوز",                            //  39 Geese
    "ماعز",                           //  40 Goat
    "حصان",                           //  41 Horse
    "أرنب",                           //  42 Rabbit
    "ديك",                            //  43 Rooster
    "خروف",                           //  44 Sheep
    "ديك رومي",                       //  45 Turkey
    "خنزير",                          //  46 Pig
    "نيص",                            //  47 Porcupine
    "بومة",                           //  48 Owl
    "عقاب",                           //  49 Eagle
    "طائر الشمس",                     //  50 Sunbird
    "غرير",                           //  51 Badger
    "غراب",                           //  52 Crow
    "أيل",                            //  53 Deer
    "فأر",                            //  54 Mouse
    "سنجاب",                          //  55 Squirrel
    "قنفذ",                           //  56 Hedgehog
    "ذئب",                            //  57 Wolf
    "دب",                             //  58 Bear
    "خلد",                            //  59 Mole
    "نقار الخشب",                     //  60 Woodpecker
    "قندس",                           //  61 Beaver
    "ضفدع",                           //  62 Frog
    "نملة",                           //  63 Ant
    "أناكوندا",                       //  64 Anaconda
    "كردينال",                        //  65 Cardinal
    "شمبانزي",                        //  66 Chimpanzee
    "أسد الجبال",                     //  67 Cougar
    "تمساح",                          //  68 Crocodile
    "فيل",                            //  69 Elephant
    "طوقان",                          //  70 Toucan
    "غوريلا",                         //  71 Gorilla
    "صقر",                            //  72 Hawk
    "يغور",                           //  73 Jaguar
    "نمر أرقط",                       //  74 Leopard
    "قرد",                            //  75 Monkey
    "ببغاء",                          //  76 Parrot
    "تابير",                          //  77 Tapir
    "نمر",                            //  78 Tiger
    "ضفدع الشجر",                     //  79 Tree frog
    "ظبي",                            //  80 Antelope
    "نو",                             //  81 Gnu
    "بابون",                          //  82 Baboon
    "فهد",                            //  83 Cheetah
    "ذئب البراري",                    //  84 Coyote
    "زرافة",                          //  85 Giraffe
    "فرس النهر",                      //  86 Hippo
    "ضبع",                            //  87 Hyena
    "كنغر",                           //  88 Kangaroo
    "نمس",                            //  89 Mongoose
    "طاووس",                          //  90 Peacock
    "بجع",                            //  91 Pelican
    "وحيد القرن",                     //  92 Rhino
    "حمار وحشي",                      //  93 Zebra
    "أسد",                            //  94 Lion
    "فراشة",                          //  95 Butterfly
    "دب قطبي",                        //  96 Polar bear
    "باندا",                          //  97 Panda
    "ذبابة",                          //  98 Fly
    "نعامة",                          //  99 Ostrich
    "فيل");                           // 100 Elephant

// Turkish (locale 19).
const NameRow kTurkishNames = nameRow(
    "Deve",                           //   0 Camel
    "Bukalemun",                      //   1 Chameleon
    "Akbaba",                         //   2 Condor
    "Tilki",                          //   3 Fox
    "Kertenkele",                     //   4 Lizard
    "Daman",                          //   5 Hyrax
    "İguana",                         //   6 Iguana
    "Kral yılanı",                    //   7 King snake
    "Lama",                           //   8 Lama
    "Oriks",                          //   9 Oryx
    "Akrep",                          //  10 Scorpion
    "Örümcek",                        //  11 Spider
    "Kaplumbağa",                     //  12 Turtle
    "Akbaba",                         //  13 Vulture
    "Yaban eşeği",                    //  14 Wild ass
    "Deniz yıldızı",                  //  15 Starfish
    "Fok",                            //  16 Seal
    "Mors",                           //  17 Walrus
    "Deniz kestanesi",                //  18 Sea urchin
    "Yengeç",                         //  19 Crab
    "İstiridye",                      //  20 Oyster
    "Deniz şakayığı",                 //  21 Sea anemone
    "Denizanası",                     //  22 Jellyfish
    "Yunus",                          //  23 Dolphin
    "Ahtapot",                        //  24 Octopus
    "Mercan",                         //  25 Coral
    "Katil balina",                   //  26 Orca
    "Köpek balığı",                   //  27 Shark
    "Deniz kaplumbağası",             //  28 Sea Turtle
    "Denizatı",                       //  29 Seahorse
    "Tropikal balık",                 //  30 Tropical fish
    "Penguen",                        //  31 Penguin
    "Arı",                            //  32 Bee
    "Kedi",                           //  33 Cat
    "Tavuk",                          //  34 Chicken
    "İnek",                           //  35 Cow
    "Köpek",                          //  36 Dog
    "Eşek",                           //  37 Donkey
    "Ördek",                          //  38 Duck
    "Kazlar",                         //  39 Geese
    "Keçi",                           //  40 Goat
    "At",                             //  41 Horse
    "Tavşan",                         //  42 Rabbit
    "Horoz",                          //  43 Rooster
    "Koyun",                          //  44 Sheep
    "Hindi",                          //  45 Turkey
    "Domuz",                          //  46 Pig
    "Oklukirpi",                      //  47 Porcupine
    "Baykuş",                         //  48 Owl
    "Kartal",                         //  49 Eagle
    "Güneş kuşu",                     //  50 Sunbird
    "Porsuk",                         //  51 Badger
    "Karga",                          //  52 Crow
    "Geyik",                          //  53 Deer
    "Fare",                           //  54 Mouse
    "Sincap",                         //  55 Squirrel
    "Kirpi",                          //  56 Hedgehog
    "Kurt",                           //  57 Wolf
    "Ayı",                            //  58 Bear
    "Köstebek",                       //  59 Mole
    "Ağaçkakan",                      //  60 Woodpecker
    "Kunduz",                         //  61 Beaver
    "Kurbağa",                        //  62 Frog
    "Karınca",                        //  63 Ant
    "Anakonda",                       //  64 Anaconda
    "Kardinal",                       //  65 Cardinal
    "Şempanze",                       //  66 Chimpanzee
    "Puma",                           //  67 Cougar
    "Timsah",                         //  68 Crocodile
    "Fil",                            //  69 Elephant
    "Tukan",                          //  70 Toucan
    "Goril",                          //  71 Gorilla
    "Şahin",                          //  72 Hawk
    "Jaguar",                         //  73 Jaguar
    "Leopar",                         //  74 Leopard
    "Maymun",                         //  75 Monkey
    "Papağan",                        //  76 Parrot
    "Tapir",                          //  77 Tapir
    "Kaplan",                         //  78 Tiger
    "Ağaç kurbağası",                 //  79 Tree frog
    "Antilop",                        //  80 Antelope
    "Gnu",                            //  81 Gnu
    "Babun",                          //  82 Baboon
    "Çita",                           //  83 Cheetah
    "Kır kurdu",                      //  84 Coyote
    "Zürafa",                         //  85 Giraffe
    "Su aygırı",                      //  86 Hippo
    "Sırtlan",                        //  87 Hyena
    "Kanguru",                        //  88 Kangaroo
    "Firavun faresi",                 //  89 Mongoose
    "Tavus kuşu",                     //  90 Peacock
    "Pelikan",                        //  91 Pelican
    "Gergedan",                       //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Aslan",                          //  94 Lion
    "Kelebek",                        //  95 Butterfly
    "Kutup ayısı",                    //  96 Polar bear
    "Panda",                          //  97 Panda
    "Sinek",                          //  98 Fly
    "Devekuşu",                       //  99 Ostrich
    "Fil");                           // 100 Elephant

// clang-format on

}  // namespace data::rows
