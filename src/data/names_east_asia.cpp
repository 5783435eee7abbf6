// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in animal names: Japanese, Korean and Chinese.
// One name per line in animal-index order; the comment gives the index and the English key.
// Names are written as a reader reads them; see names_rows.h for the rules a name follows.

#include "data/names_rows.h"

namespace data::rows {

// One name per line keeps the table easy to read and edit.
// clang-format off

// Japanese (locale 10).
const NameRow kJapaneseNames = nameRow(
    "ラクダ",                         //   0 Camel
    "カメレオン",                     //   1 Chameleon
    "コンドル",                       //   2 Condor
    "キツネ",                         //   3 Fox
    "トカゲ",                         //   4 Lizard
    "ハイラックス",                   //   5 Hyrax
    "イグアナ",                       //   6 Iguana
    "キングスネーク",                 //   7 King snake
    "ラマ",                           //   8 Lama
    "オリックス",                     //   9 Oryx
    "サソリ",                         //  10 Scorpion
    "クモ",                           //  11 Spider
    "カメ",                           //  12 Turtle
    "ハゲワシ",                       //  13 Vulture
    "ノロバ",                         //  14 Wild ass
    "ヒトデ",                         //  15 Starfish
    "アザラシ",                       //  16 Seal
    "セイウチ",                       //  17 Walrus
    "ウニ",                           //  18 Sea urchin
    "カニ",                           //  19 Crab
    "カキ",                           //  20 Oyster
    "イソギンチャク",                 //  21 Sea anemone
    "クラゲ",                         //  22 Jellyfish
    "イルカ",                         //  23 Dolphin
    "タコ",                           //  24 Octopus
    "サンゴ",                         //  25 Coral
    "シャチ",                         //  26 Orca
    "サメ",                           //  27 Shark
    "ウミガメ",                       //  28 Sea Turtle
    "タツノオトシゴ",                 //  29 Seahorse
    "熱帯魚",                         //  30 Tropical fish
    "ペンギン",                       //  31 Penguin
    "ミツバチ",                       //  32 Bee
    "ネコ",                           //  33 Cat
    "ニワトリ",                       //  34 Chicken
    "ウシ",                           //  35 Cow
    "イヌ",                           //  36 Dog
    "ロバ",                           //  37 Donkey
    "アヒル",                         //  38 Duck
    "ガチョウ",                       //  39 Geese
    "ヤギ",                           //  40 Goat
    "ウマ",                           //  41 Horse
    "ウサギ",                         //  42 Rabbit
    "オンドリ",                       //  43 Rooster
    "ヒツジ",                         //  44 Sheep
    "シチメンチョウ",                 //  45 Turkey
    "ブタ",                           //  46 Pig
    "ヤマアラシ",                     //  47 Porcupine
    "フクロウ",                       //  48 Owl
    "ワシ",                           //  49 Eagle
    "タイヨウチョウ",                 //  50 Sunbird
    "アナグマ",                       //  51 Badger
    "カラス",                         //  52 Crow
    "シカ",                           //  53 Deer
    "ネズミ",                         //  54 Mouse
    "リス",                           //  55 Squirrel
    "ハリネズミ",                     //  56 Hedgehog
    "オオカミ",                       //  57 Wolf
    "クマ",                           //  58 Bear
    "モグラ",                         //  59 Mole
    "キツツキ",                       //  60 Woodpecker
    "ビーバー",                       //  61 Beaver
    "カエル",                         //  62 Frog
    "アリ",                           //  63 Ant
    "アナコンダ",                     //  64 Anaconda
    "ショウジョウコウカンチョウ",     //  65 Cardinal
    "チンパンジー",                   //  66 Chimpanzee
    "ピューマ",                       //  67 Cougar
    "ワニ",                           //  68 Crocodile
    "ゾウ",                           //  69 Elephant
    "オオハシ",                       //  70 Toucan
    "ゴリラ",                         //  71 Gorilla
    "タカ",                           //  72 Hawk
    "ジャガー",                       //  73 Jaguar
    "ヒョウ",                         //  74 Leopard
    "サル",                           //  75 Monkey
    "オウム",                         //  76 Parrot
    "バク",                           //  77 Tapir
    "トラ",                           //  78 Tiger
    "アマガエル",                     //  79 Tree frog
    "レイヨウ",                       //  80 Antelope
    "ヌー",                           //  81 Gnu
    "ヒヒ",                           //  82 Baboon
    "チーター",                       //  83 Cheetah
    "コヨーテ",                       //  84 Coyote
    "キリン",                         //  85 Giraffe
    "カバ",                           //  86 Hippo
    "ハイエナ",                       //  87 Hyena
    "カンガルー",                     //  88 Kangaroo
    "マングース",                     //  89 Mongoose
    "クジャク",                       //  90 Peacock
    "ペリカン",                       //  91 Pelican
    "サイ",                           //  92 Rhino
    "シマウマ",                       //  93 Zebra
    "ライオン",                       //  94 Lion
    "チョウ",                         //  95 Butterfly
    "ホッキョクグマ",                 //  96 Polar bear
    "パンダ",                         //  97 Panda
    "ハエ",                           //  98 Fly
    "ダチョウ",                       //  99 Ostrich
    "象");                            // 100 Elephant

// Korean (locale 11).
const NameRow kKoreanNames = nameRow(
    "낙타",                           //   0 Camel
    "카멜레온",                       //   1 Chameleon
    "콘도르",                         //   2 Condor
    "여우",                           //   3 Fox
    "도마뱀",                         //   4 Lizard
    "바위너구리",                     //   5 Hyrax
    "이구아나",                       //   6 Iguana
    "킹스네이크",                     //   7 King snake
    "라마",                           //   8 Lama
    "오릭스",                         //   9 Oryx
    "전갈",                           //  10 Scorpion
    "거미",                           //  11 Spider
    "거북",                           //  12 Turtle
    "대머리독수리",                   //  13 Vulture
    "야생당나귀",                     //  14 Wild ass
    "불가사리",                       //  15 Starfish
    "바다표범",                       //  16 Seal
    "바다코끼리",                     //  17 Walrus
    "성게",                           //  18 Sea urchin
    "게",                             //  19 Crab
    "굴",                             //  20 Oyster
    "말미잘",                         //  21 Sea anemone
    "해파리",                         //  22 Jellyfish
    "돌고래",                         //  23 Dolphin
    "문어",                           //  24 Octopus
    "산호",                           //  25 Coral
    "범고래",                         //  26 Orca
    "상어",                           //  27 Shark
    "바다거북",                       //  28 Sea Turtle
    "해마",                           //  29 Seahorse
    "열대어",                         //  30 Tropical fish
    "펭귄",                           //  31 Penguin
    "벌",                             //  32 Bee
    "고양이",                         //  33 Cat
    "닭",                             //  34 Chicken
    "소",                             //  35 Cow
    "개",                             //  36 Dog
    "당나귀",                         //  37 Donkey
    "오리",                           //  38 Duck
    "거위",                           //  39 Geese
    "염소",                           //  40 Goat
    "말",                             //  41 Horse
    "토끼",                           //  42 Rabbit
    "수탉",                           //  43 Rooster
    "양",                             //  44 Sheep
    "칠면조",                         //  45 Turkey
    "돼지",                           //  46 Pig
    "호저",                           //  47 Porcupine
    "부엉이",                         //  48 Owl
    "독수리",                         //  49 Eagle
    "태양새",                         //  50 Sunbird
    "오소리",                         //  51 Badger
    "까마귀",                         //  52 Crow
    "사슴",                           //  53 Deer
    "쥐",                             //  54 Mouse
    "다람쥐",                         //  55 Squirrel
    "고슴도치",                       //  56 Hedgehog
    "늑대",                           //  57 Wolf
    "곰",                             //  58 Bear
    "두더지",                         //  59 Mole
    "딱따구리",                       //  60 Woodpecker
    "비버",                           //  61 Beaver
    "개구리",                         //  62 Frog
    "개미",                           //  63 Ant
    "아나콘다",                       //  64 Anaconda
    "홍관조",                         //  65 Cardinal
    "침팬지",                         //  66 Chimpanzee
    "퓨마",                           //  67 Cougar
    "악어",                           //  68 Crocodile
    "코끼리",                         //  69 Elephant
    "큰부리새",                       //  70 Toucan
    "고릴라",                         //  71 Gorilla
    "매",                             //  72 Hawk
    "재규어",                         //  73 Jaguar
    "표범",                           //  74 Leopard
    "원숭이",                         //  75 Monkey
    "앵무새",                         //  76 Parrot
    "맥",                             //  77 Tapir
    "호랑이",                         //  78 Tiger
    "청개구리",                       //  79 Tree frog
    "영양",                           //  80 Antelope
    "누",                             //  81 Gnu
    "개코원숭이",                     //  82 Baboon
    "치타",                           //  83 Cheetah
    "코요테",                         //  84 Coyote
    "기린",                           //  85 Giraffe
    "하마",                           //  86 Hippo
    "하이에나",                       //  87 Hyena
    "캥거루",                         //  88 Kangaroo
    "몽구스",                         //  89 Mongoose
    "공작",                           //  90 Peacock
    "펠리컨",                         //  91 Pelican
    "코뿔소",                         //  92 Rhino
    "얼룩말",                         //  93 Zebra
    "사자",                           //  94 Lion
    "나비",                           //  95 Butterfly
    "북극곰",                         //  96 Polar bear
    "판다",                           //  97 Panda
    "파리",                           //  98 Fly
    "타조",                           //  99 Ostrich
    "코끼리");                        // 100 Elephant

// Chinese, simplified characters (locale 15).
const NameRow kChineseSimplifiedNames = nameRow(
    "骆驼",                           //   0 Camel
    "变色龙",                         //   1 Chameleon
    "神鹰",                           //   2 Condor
    "狐狸",                           //   3 Fox
    "蜥蜴",                           //   4 Lizard
    "蹄兔",                           //   5 Hyrax
    "鬣蜥",                           //   6 Iguana
    "王蛇",                           //   7 King snake
    "羊驼",                           //   8 Lama
    "羚羊",                           //   9 Oryx
    "蝎子",                           //  10 Scorpion
    "蜘蛛",                           //  11 Spider
    "乌龟",                           //  12 Turtle
    "秃鹫",                           //  13 Vulture
    "野驴",                           //  14 Wild ass
    "海星",                           //  15 Starfish
    "海豹",                           //  16 Seal
    "海象",                           //  17 Walrus
    "海胆",                           //  18 Sea urchin
    "螃蟹",                           //  19 Crab
    "牡蛎",                           //  20 Oyster
    "海葵",                           //  21 Sea anemone
    "水母",                           //  22 Jellyfish
    "海豚",                           //  23 Dolphin
    "章鱼",                           //  24 Octopus
    "珊瑚",                           //  25 Coral
    "虎鲸",                           //  26 Orca
    "鲨鱼",                           //  27 Shark
    "海龟",                           //  28 Sea Turtle
    "海马",                           //  29 Seahorse
    "热带鱼",                         //  30 Tropical fish
    "企鹅",                           //  31 Penguin
    "蜜蜂",                           //  32 Bee
    "猫",                             //  33 Cat
    "鸡",                             //  34 Chicken
    "牛",                             //  35 Cow
    "狗",                             //  36 Dog
    "驴",                             //  37 Donkey
    "鸭子",                           //  38 Duck
    "鹅",                             //  39 Geese
    "山羊",                           //  40 Goat
    "马",                             //  41 Horse
    "兔子",                           //  42 Rabbit
    "公鸡",                           //  43 Rooster
    "绵羊",                           //  44 Sheep
    "火鸡",                           //  45 Turkey
    "猪",                             //  46 Pig
    "豪猪",                           //  47 Porcupine
    "猫头鹰",                         //  48 Owl
    "老鹰",                           //  49 Eagle
    "太阳鸟",                         //  50 Sunbird
    "獾",                             //  51 Badger
    "乌鸦",                           //  52 Crow
    "鹿",                             //  53 Deer
    "老鼠",                           //  54 Mouse
    "松鼠",                           //  55 Squirrel
    "刺猬",                           //  56 Hedgehog
    "狼",                             //  57 Wolf
    "熊",                             //  58 Bear
    "鼹鼠",                           //  59 Mole
    "啄木鸟",                         //  60 Woodpecker
    "河狸",                           //  61 Beaver
    "青蛙",                           //  62 Frog
    "蚂蚁",                           //  63 Ant
    "森蚺",                           //  64 Anaconda
    "红雀",                           //  65 Cardinal
    "黑猩猩",                         //  66 Chimpanzee
    "美洲狮",                         //  67 Cougar
    "鳄鱼",                           //  68 Crocodile
    "大象",                           //  69 Elephant
    "巨嘴鸟",                         //  70 Toucan
    "大猩猩",                         //  71 Gorilla
    "苍鹰",                           //  72 Hawk
    "美洲豹",                         //  73 Jaguar
    "花豹",                           //  74 Leopard
    "猴子",                           //  75 Monkey
    "鹦鹉",                           //  76 Parrot
    "貘",                             //  77 Tapir
    "老虎",                           //  78 Tiger
    "树蛙",                           //  79 Tree frog
    "羚羊",                           //  80 Antelope
    "角马",                           //  81 Gnu
    "狒狒",                           //  82 Baboon
    "猎豹",                           //  83 Cheetah
    "郊狼",                           //  84 Coyote
    "长颈鹿",                         //  85 Giraffe
    "河马",                           //  86 Hippo
    "鬣狗",                           //  87 Hyena
    "袋鼠",                           //  88 Kangaroo
    "獴",                             //  89 Mongoose
    "孔雀",                           //  90 Peacock
    "鹈鹕",                           //  91 Pelican
    "犀牛",                           //  92 Rhino
    "斑马",                           //  93 Zebra
    "狮子",                           //  94 Lion
    "蝴蝶",                           //  95 Butterfly
    "北极熊",                         //  96 Polar bear
    "熊猫",                           //  97 Panda
    "苍蝇",                           //  98 Fly
    "鸵鸟",                           //  99 Ostrich
    "大象");                          // 100 Elephant

// Chinese, traditional characters (locale 31).
const NameRow kChineseTraditionalNames = nameRow(
    "駱駝",                           //   0 Camel
    "變色龍",                         //   1 Chameleon
    "神鷹",                           //   2 Condor
    "狐狸",                           //   3 Fox
    "蜥蜴",                           //   4 Lizard
    "蹄兔",                           //   5 Hyrax
    "鬣蜥",                           //   6 Iguana
    "王蛇",                           //   7 King snake
    "羊駝",                           //   8 Lama
    "羚羊",                           //   9 Oryx
    "蠍子",                           //  10 Scorpion
    "蜘蛛",                           //  11 Spider
    "烏龜",                           //  12 Turtle
    "禿鷲",                           //  13 Vulture
    "野驢",                           //  14 Wild ass
    "海星",                           //  15 Starfish
    "海豹",                           //  16 Seal
    "海象",                           //  17 Walrus
    "海膽",                           //  18 Sea urchin
    "螃蟹",                           //  19 Crab
    "牡蠣",                           //  20 Oyster
    "海葵",                           //  21 Sea anemone
    "水母",                           //  22 Jellyfish
    "海豚",                           //  23 Dolphin
    "章魚",                           //  24 Octopus
    "珊瑚",                           //  25 Coral
    "虎鯨",                           //  26 Orca
    "鯊魚",                           //  27 Shark
    "海龜",                           //  28 Sea Turtle
    "海馬",                           //  29 Seahorse
    "熱帶魚",                         //  30 Tropical fish
    "企鵝",                           //  31 Penguin
    "蜜蜂",                           //  32 Bee
    "貓",                             //  33 Cat
    "雞",                             //  34 Chicken
    "牛",                             //  35 Cow
    "狗",                             //  36 Dog
    "驢",                             //  37 Donkey
    "鴨子",                           //  38 Duck
    "鵝",                             //  39 Geese
    "山羊",                           //  40 Goat
    "馬",                             //  41 Horse
    "兔子",                           //  42 Rabbit
    "公雞",                           //  43 Rooster
    "綿羊",                           //  44 Sheep
    "火雞",                           //  45 Turkey
    "豬",                             //  46 Pig
    "豪豬",                           //  47 Porcupine
    "貓頭鷹",                         //  48 Owl
    "老鷹",                           //  49 Eagle
    "太陽鳥",                         //  50 Sunbird
    "獾",                             //  51 Badger
    "烏鴉",                           //  52 Crow
    "鹿",                             //  53 Deer
    "老鼠",                           //  54 Mouse
    "松鼠",                           //  55 Squirrel
    "刺蝟",                           //  56 Hedgehog
    "狼",                             //  57 Wolf
    "熊",                             //  58 Bear
    "鼴鼠",                           //  59 Mole
    "啄木鳥",                         //  60 Woodpecker
    "河狸",                           //  61 Beaver
    "青蛙",                           //  62 Frog
    "螞蟻",                           //  63 Ant
    "森蚺",                           //  64 Anaconda
    "紅雀",                           //  65 Cardinal
    "黑猩猩",                         //  66 Chimpanzee
    "美洲獅",                         //  67 Cougar
    "鱷魚",                           //  68 Crocodile
    "大象",                           //  69 Elephant
    "巨嘴鳥",                         //  70 Toucan
    "大猩猩",                         //  71 Gorilla
    "蒼鷹",                           //  72 Hawk
    "美洲豹",                         //  73 Jaguar
    "花豹",                           //  74 Leopard
    "猴子",                           //  75 Monkey
    "鸚鵡",                           //  76 Parrot
    "貘",                             //  77 Tapir
    "老虎",                           //  78 Tiger
    "樹蛙",                           //  79 Tree frog
    "羚羊",                           //  80 Antelope
    "角馬",                           //  81 Gnu
    "狒狒",                           //  82 Baboon
    "獵豹",                           //  83 Cheetah
    "郊狼",                           //  84 Coyote
    "長頸鹿",                         //  85 Giraffe
    "河馬",                           //  86 Hippo
    "鬣狗",                           //  87 Hyena
    "袋鼠",                           //  88 Kangaroo
    "獴",                             //  89 Mongoose
    "孔雀",                           //  90 Peacock
    "鵜鶘",                           //  91 Pelican
    "犀牛",                           //  92 Rhino
    "斑馬",                           //  93 Zebra
    "獅子",                           //  94 Lion
    "蝴蝶",                           //  95 Butterfly
    "北極熊",                         //  96 Polar bear
    "熊貓",                           //  97 Panda
    "蒼蠅",                           //  98 Fly
    "鴕鳥",                           //  99 Ostrich
    "大象");                          // 100 Elephant

// clang-format on

}  // namespace data::rows
