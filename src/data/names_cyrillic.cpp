// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in animal names: Russian, Bulgarian, Ukrainian, Serbian and Belarusian.
// One name per line in animal-index order; the comment gives the index and the English key.
// Names are written as a reader reads them; see names_rows.h for the rules a name follows.

#include "data/names_rows.h"

namespace data::rows {

// One name per line keeps the table easy to read and edit.
// clang-format off

// Russian (locale 6).
const NameRow kRussianNames = nameRow(
    "верблюд",                        //   0 Camel
    "хамелеон",                       //   1 Chameleon
    "кондор",                         //   2 Condor
    "лиса",                           //   3 Fox
    "ящерица",                        //   4 Lizard
    "даман",                          //   5 Hyrax
    "игуана",                         //   6 Iguana
    "королевская змея",               //   7 King snake
    "лама",                           //   8 Lama
    "орикс",                          //   9 Oryx
    "скорпион",                       //  10 Scorpion
    "паук",                           //  11 Spider
    "черепаха",                       //  12 Turtle
    "гриф",                           //  13 Vulture
    "дикий осёл",                     //  14 Wild ass
    "морская звезда",                 //  15 Starfish
    "тюлень",                         //  16 Seal
    "морж",                           //  17 Walrus
    "морской ёж",                     //  18 Sea urchin
    "краб",                           //  19 Crab
    "устрица",                        //  20 Oyster
    "актиния",                        //  21 Sea anemone
    "медуза",                         //  22 Jellyfish
    "дельфин",                        //  23 Dolphin
    "осьминог",                       //  24 Octopus
    "коралл",                         //  25 Coral
    "косатка",                        //  26 Orca
    "акула",                          //  27 Shark
    "морская черепаха",               //  28 Sea Turtle
    "морской конёк",                  //  29 Seahorse
    "тропическая рыба",               //  30 Tropical fish
    "пингвин",                        //  31 Penguin
    "пчела",                          //  32 Bee
    "кошка",                          //  33 Cat
    "курица",                         //  34 Chicken
    "корова",                         //  35 Cow
    "собака",                         //  36 Dog
    "осёл",                           //  37 Donkey
    "утка",                           //  38 Duck
    "гуси",                           //  39 Geese
    "коза",                           //  40 Goat
    "лошадь",                         //  41 Horse
    "кролик",                         //  42 Rabbit
    "петух",                          //  43 Rooster
    "овца",                           //  44 Sheep
    "индюк",                          //  45 Turkey
    "свинья",                         //  46 Pig
    "дикобраз",                       //  47 Porcupine
    "сова",                           //  48 Owl
    "орёл",                           //  49 Eagle
    "нектарница",                     //  50 Sunbird
    "барсук",                         //  51 Badger
    "ворона",                         //  52 Crow
    "олень",                          //  53 Deer
    "мышь",                           //  54 Mouse
    "белка",                          //  55 Squirrel
    "ёж",                             //  56 Hedgehog
    "волк",                           //  57 Wolf
    "медведь",                        //  58 Bear
    "крот",                           //  59 Mole
    "дятел",                          //  60 Woodpecker
    "бобр",                           //  61 Beaver
    "лягушка",                        //  62 Frog
    "муравей",                        //  63 Ant
    "анаконда",                       //  64 Anaconda
    "кардинал",                       //  65 Cardinal
    "шимпанзе",                       //  66 Chimpanzee
    "пума",                           //  67 Cougar
    "крокодил",                       //  68 Crocodile
    "слон",                           //  69 Elephant
    "тукан",                          //  70 Toucan
    "горилла",                        //  71 Gorilla
    "ястреб",                         //  72 Hawk
    "ягуар",                          //  73 Jaguar
    "леопард",                        //  74 Leopard
    "обезьяна",                       //  75 Monkey
    "попугай",                        //  76 Parrot
    "тапир",                          //  77 Tapir
    "тигр",                           //  78 Tiger
    "квакша",                         //  79 Tree frog
    "антилопа",                       //  80 Antelope
    "гну",                            //  81 Gnu
    "павиан",                         //  82 Baboon
    "гепард",                         //  83 Cheetah
    "койот",                          //  84 Coyote
    "жираф",                          //  85 Giraffe
    "бегемот",                        //  86 Hippo
    "гиена",                          //  87 Hyena
    "кенгуру",                        //  88 Kangaroo
    "мангуст",                        //  89 Mongoose
    "павлин",                         //  90 Peacock
    "пеликан",                        //  91 Pelican
    "носорог",                        //  92 Rhino
    "зебра",                          //  93 Zebra
    "лев",                            //  94 Lion
    "бабочка",                        //  95 Butterfly
    "белый медведь",                  //  96 Polar bear
    "панда",                          //  97 Panda
    "муха",                           //  98 Fly
    "страус",                         //  99 Ostrich
    "слон");                          // 100 Elephant

// Bulgarian (locale 8).
const NameRow kBulgarianNames = nameRow(
    "камила",                         //   0 Camel
    "хамелеон",                       //   1 Chameleon
    "кондор",                         //   2 Condor
    "лисица",                         //   3 Fox
    "гущер",                          //   4 Lizard
    "даман",                          //   5 Hyrax
    "игуана",                         //   6 Iguana
    "кралска змия",                   //   7 King snake
    "лама",                           //   8 Lama
    "орикс",                          //   9 Oryx
    "скорпион",                       //  10 Scorpion
    "паяк",                           //  11 Spider
    "костенурка",                     //  12 Turtle
    "лешояд",                         //  13 Vulture
    "диво магаре",                    //  14 Wild ass
    "морска звезда",                  //  15 Starfish
    "тюлен",                          //  16 Seal
    "морж",                           //  17 Walrus
    "морски таралеж",                 //  18 Sea urchin
    "рак",                            //  19 Crab
    "стрида",                         //  20 Oyster
    "актиния",                        //  21 Sea anemone
    "медуза",                         //  22 Jellyfish
    "делфин",                         //  23 Dolphin
    "октопод",                        //  24 Octopus
    "корал",                          //  25 Coral
    "косатка",                        //  26 Orca
    "акула",                          //  27 Shark
    "морска костенурка",              //  28 Sea Turtle
    "морско конче",                   //  29 Seahorse
    "тропическа риба",                //  30 Tropical fish
    "пингвин",                        //  31 Penguin
    "пчела",                          //  32 Bee
    "котка",                          //  33 Cat
    "кокошка",                        //  34 Chicken
    "крава",                          //  35 Cow
    "куче",                           //  36 Dog
    "магаре",                         //  37 Donkey
    "патица",                         //  38 Duck
    "гъски",                          //  39 Geese
    "коза",                           //  40 Goat
    "кон",                            //  41 Horse
    "заек",                           //  42 Rabbit
    "петел",                          //  43 Rooster
    "овца",                           //  44 Sheep
    "пуйка",                          //  45 Turkey
    "прасе",                          //  46 Pig
    "бодливо свинче",                 //  47 Porcupine
    "сова",                           //  48 Owl
    "орел",                           //  49 Eagle
    "нектарница",                     //  50 Sunbird
    "язовец",                         //  51 Badger
    "врана",                          //  52 Crow
    "елен",                           //  53 Deer
    "мишка",                          //  54 Mouse
    "катерица",                       //  55 Squirrel
    "таралеж",                        //  56 Hedgehog
    "вълк",                           //  57 Wolf
    "мечка",                          //  58 Bear
    "къртица",                        //  59 Mole
    "кълвач",                         //  60 Woodpecker
    "бобър",                          //  61 Beaver
    "жаба",                           //  62 Frog
    "мравка",                         //  63 Ant
    "анаконда",                       //  64 Anaconda
    "кардинал",                       //  65 Cardinal
    "шимпанзе",                       //  66 Chimpanzee
    "пума",                           //  67 Cougar
    "крокодил",                       //  68 Crocodile
    "слон",                           //  69 Elephant
    "тукан",                          //  70 Toucan
    "горила",                         //  71 Gorilla
    "ястреб",                         //  72 Hawk
    "ягуар",                          //  73 Jaguar
    "леопард",                        //  74 Leopard
    "маймуна",                        //  75 Monkey
    "папагал",                        //  76 Parrot
    "тапир",                          //  77 Tapir
    "тигър",                          //  78 Tiger
    "дървесница",                     //  79 Tree frog
    "антилопа",                       //  80 Antelope
    "гну",                            //  81 Gnu
    "павиан",                         //  82 Baboon
    "гепард",                         //  83 Cheetah
    "койот",                          //  84 Coyote
    "жираф",                          //  85 Giraffe
    "хипопотам",                      //  86 Hippo
    "хиена",                          //  87 Hyena
    "кенгуру",                        //  88 Kangaroo
    "мангуста",                       //  89 Mongoose
    "паун",                           //  90 Peacock
    "пеликан",                        //  91 Pelican
    "носорог",                        //  92 Rhino
    "зебра",                          //  93 Zebra
    "лъв",                            //  94 Lion
    "пеперуда",                       //  95 Butterfly
    "бяла мечка",                     //  96 Polar bear
    "панда",                          //  97 Panda
    "муха",                           //  98 Fly
    "щраус",                          //  99 Ostrich
    "слон");                          // 100 Elephant

// Ukrainian (locale 14).
const NameRow kUkrainianNames = nameRow(
    "верблюд",                        //   0 Camel
    "хамелеон",                       //   1 Chameleon
    "кондор",                         //   2 Condor
    "лисиця",                         //   3 Fox
    "ящірка",                         //   4 Lizard
    "даман",                          //   5 Hyrax
    "ігуана",                         //   6 Iguana
    "королівська змія",               //   7 King snake
    "лама",                           //   8 Lama
    "орикс",                          //   9 Oryx
    "скорпіон",                       //  10 Scorpion
    "павук",                          //  11 Spider
    "черепаха",                       //  12 Turtle
    "гриф",                           //  13 Vulture
    "дикий осел",                     //  14 Wild ass
    "морська зірка",                  //  15 Starfish
    "тюлень",                         //  16 Seal
    "морж",                           //  17 Walrus
    "морський їжак",                  //  18 Sea urchin
    "краб",                           //  19 Crab
    "устриця",                        //  20 Oyster
    "актинія",                        //  21 Sea anemone
    "медуза",                         //  22 Jellyfish
    "дельфін",                        //  23 Dolphin
    "восьминіг",                      //  24 Octopus
    "корал",                          //  25 Coral
    "косатка",                        //  26 Orca
    "акула",                          //  27 Shark
    "морська черепаха",               //  28 Sea Turtle
    "морський коник",                 //  29 Seahorse
    "тропічна риба",                  //  30 Tropical fish
    "пінгвін",                        //  31 Penguin
    "бджола",                         //  32 Bee
    "кішка",                          //  33 Cat
    "курка",                          //  34 Chicken
    "корова",                         //  35 Cow
    "собака",                         //  36 Dog
    "віслюк",                         //  37 Donkey
    "качка",                          //  38 Duck
    "гуси",                           //  39 Geese
    "коза",                           //  40 Goat
    "кінь",                           //  41 Horse
    "кролик",                         //  42 Rabbit
    "півень",                         //  43 Rooster
    "вівця",                          //  44 Sheep
    "індик",                          //  45 Turkey
    "свиня",                          //  46 Pig
    "дикобраз",                       //  47 Porcupine
    "сова",                           //  48 Owl
    "орел",                           //  49 Eagle
    "нектарка",                       //  50 Sunbird
    "борсук",                         //  51 Badger
    "ворона",                         //  52 Crow
    "олень",                          //  53 Deer
    "миша",                           //  54 Mouse
    "білка",                          //  55 Squirrel
    "їжак",                           //  56 Hedgehog
    "вовк",                           //  57 Wolf
    "ведмідь",                        //  58 Bear
    "кріт",                           //  59 Mole
    "дятел",                          //  60 Woodpecker
    "бобер",                          //  61 Beaver
    "жаба",                           //  62 Frog
    "мураха",                         //  63 Ant
    "анаконда",                       //  64 Anaconda
    "кардинал",                       //  65 Cardinal
    "шимпанзе",                       //  66 Chimpanzee
    "пума",                           //  67 Cougar
    "крокодил",                       //  68 Crocodile
    "слон",                           //  69 Elephant
    "тукан",                          //  70 Toucan
    "горила",                         //  71 Gorilla
    "яструб",                         //  72 Hawk
    "ягуар",                          //  73 Jaguar
    "леопард",                        //  74 Leopard
    "мавпа",                          //  75 Monkey
    "папуга",                         //  76 Parrot
    "тапір",                          //  77 Tapir
    "тигр",                           //  78 Tiger
    "квакша",                         //  79 Tree frog
    "антилопа",                       //  80 Antelope
    "гну",                            //  81 Gnu
    "павіан",                         //  82 Baboon
    "гепард",                         //  83 Cheetah
    "койот",                          //  84 Coyote
    "жирафа",                         //  85 Giraffe
    "бегемот",                        //  86 Hippo
    "гієна",                          //  87 Hyena
    "кенгуру",                        //  88 Kangaroo
    "мангуст",                        //  89 Mongoose
    "павич",                          //  90 Peacock
    "пелікан",                        //  91 Pelican
    "носоріг",                        //  92 Rhino
    "зебра",                          //  93 Zebra
    "лев",                            //  94 Lion
    "метелик",                        //  95 Butterfly
    "білий ведмідь",                  //  96 Polar bear
    "панда",                          //  97 Panda
    "муха",                           //  98 Fly
    "страус",                         //  99 Ostrich
    "слон");                          // 100 Elephant

// Serbian, Cyrillic letters (locale 22).
const NameRow kSerbianNames = nameRow(
    "камила",                         //   0 Camel
    "камелеон",                       //   1 Chameleon
    "кондор",                         //   2 Condor
    "лисица",                         //   3 Fox
    "гуштер",                         //   4 Lizard
    "даман",                          //   5 Hyrax
    "игуана",                         //   6 Iguana
    "краљевска змија",                //   7 King snake
    "лама",                           //   8 Lama
    "орикс",                          //   9 Oryx
    "шкорпија",                       //  10 Scorpion
    "паук",                           //  11 Spider
    "корњача",                        //  12 Turtle
    "лешинар",                        //  13 Vulture
    "дивљи магарац",                  //  14 Wild ass
    "морска звезда",                  //  15 Starfish
    "фока",                           //  16 Seal
    "морж",                           //  17 Walrus
    "морски јеж",                     //  18 Sea urchin
    "рак",                            //  19 Crab
    "острига",                        //  20 Oyster
    "морска саса",                    //  21 Sea anemone
    "медуза",                         //  22 Jellyfish
    "делфин",                         //  23 Dolphin
    "хоботница",                      //  24 Octopus
    "корал",                          //  25 Coral
    "орка",                           //  26 Orca
    "ајкула",                         //  27 Shark
    "морска корњача",                 //  28 Sea Turtle
    "морски коњић",                   //  29 Seahorse
    "тропска риба",                   //  30 Tropical fish
    "пингвин",                        //  31 Penguin
    "пчела",                          //  32 Bee
    "мачка",                          //  33 Cat
    "кокошка",                        //  34 Chicken
    "крава",                          //  35 Cow
    "пас",                            //  36 Dog
    "магарац",                        //  37 Donkey
    "патка",                          //  38 Duck
    "гуске",                          //  39 Geese
    "коза",                           //  40 Goat
    "коњ",                            //  41 Horse
    "зец",                            //  42 Rabbit
    "петао",                          //  43 Rooster
    "овца",                           //  44 Sheep
    "ћурка",                          //  45 Turkey
    "свиња",                          //  46 Pig
    "бодљикаво прасе",                //  47 Porcupine
    "сова",                           //  48 Owl
    "орао",                           //  49 Eagle
    "сунчева птица",                  //  50 Sunbird
    "јазавац",                        //  51 Badger
    "врана",                          //  52 Crow
    "јелен",                          //  53 Deer
    "миш",                            //  54 Mouse
    "веверица",                       //  55 Squirrel
    "јеж",                            //  56 Hedgehog
    "вук",                            //  57 Wolf
    "медвед",                         //  58 Bear
    "кртица",                         //  59 Mole
    "детлић",                         //  60 Woodpecker
    "дабар",                          //  61 Beaver
    "жаба",                           //  62 Frog
    "мрав",                           //  63 Ant
    "анаконда",                       //  64 Anaconda
    "кардинал",                       //  65 Cardinal
    "шимпанза",                       //  66 Chimpanzee
    "пума",                           //  67 Cougar
    "крокодил",                       //  68 Crocodile
    "слон",                           //  69 Elephant
    "тукан",                          //  70 Toucan
    "горила",                         //  71 Gorilla
    "јастреб",                        //  72 Hawk
    "јагуар",                         //  73 Jaguar
    "леопард",                        //  74 Leopard
    "мајмун",                         //  75 Monkey
    "папагај",                        //  76 Parrot
    "тапир",                          //  77 Tapir
    "тигар",                          //  78 Tiger
    "гаталинка",                      //  79 Tree frog
    "антилопа",                       //  80 Antelope
    "гну",                            //  81 Gnu
    "павијан",                        //  82 Baboon
    "гепард",                         //  83 Cheetah
    "којот",                          //  84 Coyote
    "жирафа",                         //  85 Giraffe
    "нилски коњ",                     //  86 Hippo
    "хијена",                         //  87 Hyena
    "кенгур",                         //  88 Kangaroo
    "мунгос",                         //  89 Mongoose
    "паун",                           //  90 Peacock
    "пеликан",                        //  91 Pelican
    "носорог",                        //  92 Rhino
    "зебра",                          //  93 Zebra
    "лав",                            //  94 Lion
    "лептир",                         //  95 Butterfly
    "бели медвед",                    //  96 Polar bear
    "панда",                          //  97 Panda
    "мува",                           //  98 Fly
    "ној",                            //  99 Ostrich
    "слон");                          // 100 Elephant

// Belarusian (locale 24).
const NameRow kBelarusianNames = nameRow(
    "вярблюд",                        //   0 Camel
    "хамелеон",                       //   1 Chameleon
    "кондар",                         //   2 Condor
    "ліса",                           //   3 Fox
    "яшчарка",                        //   4 Lizard
    "даман",                          //   5 Hyrax
    "ігуана",                         //   6 Iguana
    "каралеўская змяя",               //   7 King snake
    "лама",                           //   8 Lama
    "арыкс",                          //   9 Oryx
    "скарпіён",                       //  10 Scorpion
    "павук",                          //  11 Spider
    "чарапаха",                       //  12 Turtle
    "грыф",                           //  13 Vulture
    "дзікі асёл",                     //  14 Wild ass
    "марская зорка",                  //  15 Starfish
    "цюлень",                         //  16 Seal
    "морж",                           //  17 Walrus
    "марскі вожык",                   //  18 Sea urchin
    "краб",                           //  19 Crab
    "вустрыца",                       //  20 Oyster
    "актынія",                        //  21 Sea anemone
    "медуза",                         //  22 Jellyfish
    "дэльфін",                        //  23 Dolphin
    "васьміног",                      //  24 Octopus
    "карал",                          //  25 Coral
    "касатка",                        //  26 Orca
    "акула",                          //  27 Shark
    "марская чарапаха",               //  28 Sea Turtle
    "марскі канёк",                   //  29 Seahorse
    "трапічная рыба",                 //  30 Tropical fish
    "пінгвін",                        //  31 Penguin
    "пчала",                          //  32 Bee
    "котка",                          //  33 Cat
    "курыца",                         //  34 Chicken
    "карова",                         //  35 Cow
    "сабака",                         //  36 Dog
    "асёл",                           //  37 Donkey
    "качка",                          //  38 Duck
    "гусі",                           //  39 Geese
    "каза",                           //  40 Goat
    "конь",                           //  41 Horse
    "трус",                           //  42 Rabbit
    "певень",                         //  43 Rooster
    "авечка",                         //  44 Sheep
    "індык",                          //  45 Turkey
    "свіння",                         //  46 Pig
    "дзікабраз",                      //  47 Porcupine
    "сава",                           //  48 Owl
    "арол",                           //  49 Eagle
    "нектарніца",                     //  50 Sunbird
    "барсук",                         //  51 Badger
    "варона",                         //  52 Crow
    "алень",                          //  53 Deer
    "мыш",                            //  54 Mouse
    "вавёрка",                        //  55 Squirrel
    "вожык",                          //  56 Hedgehog
    "воўк",                           //  57 Wolf
    "мядзведзь",                      //  58 Bear
    "крот",                           //  59 Mole
    "дзяцел",                         //  60 Woodpecker
    "бабёр",                          //  61 Beaver
    "жаба",                           //  62 Frog
    "мурашка",                        //  63 Ant
    "анаконда",                       //  64 Anaconda
    "кардынал",                       //  65 Cardinal
    "шымпанзэ",                       //  66 Chimpanzee
    "пума",                           //  67 Cougar
    "кракадзіл",                      //  68 Crocodile
    "слон",                           //  69 Elephant
    "тукан",                          //  70 Toucan
    "гарыла",                         //  71 Gorilla
    "ястраб",                         //  72 Hawk
    "ягуар",                          //  73 Jaguar
    "леапард",                        //  74 Leopard
    "малпа",                          //  75 Monkey
    "папугай",                        //  76 Parrot
    "тапір",                          //  77 Tapir
    "тыгр",                           //  78 Tiger
    "квакша",                         //  79 Tree frog
    "антылопа",                       //  80 Antelope
    "гну",                            //  81 Gnu
    "павіян",                         //  82 Baboon
    "гепард",                         //  83 Cheetah
    "каёт",                           //  84 Coyote
    "жырафа",                         //  85 Giraffe
    "бегемот",                        //  86 Hippo
    "гіена",                          //  87 Hyena
    "кенгуру",                        //  88 Kangaroo
    "мангуст",                        //  89 Mongoose
    "паўлін",                         //  90 Peacock
    "пелікан",                        //  91 Pelican
    "насарог",                        //  92 Rhino
    "зебра",                          //  93 Zebra
    "леў",                            //  94 Lion
    "матылёк",                        //  95 Butterfly
    "белы мядзведзь",                 //  96 Polar bear
    "панда",                          //  97 Panda
    "муха",                           //  98 Fly
    "страус",                         //  99 Ostrich
    "слон");                          // 100 Elephant

// clang-format on

}  // namespace data::rows
