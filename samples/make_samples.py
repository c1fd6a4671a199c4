#!/usr/bin/env python3
# make_samples.py: writes the sample routes (route CSV, UTF-8), their announcement files (CP932, CR LF)
# and their LCD data files (UTF-8, LF, in the canonical form, docs/lcd-file.md).
#
# The CSVs it writes are the sources the build packs into .hy3 files with hy3tool; run it again
# only to change the samples:   python3 samples/make_samples.py
import csv
import io
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
COLUMNS = 150
FARE_COLUMNS = 84

# Column 85 picks the stop-advance chime: 1 an ordinary stop, 2 a main stop, 3 the terminus.
# Column 86 holds the distance from the first stop in units of 100 m (for an information digit).
CHIME, DISTANCE = 85, 86
ORDINARY, MAIN, TERMINUS = 1, 2, 3


class Route:
    def __init__(self, number, title, stops, gaps, base, step, main_stops=(), free_zone=0,
                 tickets=None, names=None, ic_rule=None, ic_discount=None):
        """stops: names in running order; gaps: distances between them in units of 100 m;
        base: fare up to 2 km; step: added for every started kilometre beyond;
        free_zone: the first stops of this count ride free among themselves;
        tickets: ticket number issued at each stop (default: stop i issues ticket i);
        names: per stop its names for the LCD, (English[, Chinese, Korean]);
        ic_rule: the IC fares' rule, e.g. ("less", 10); ic_discount: or an IC table instead,
        each fare less this share, to the yen."""
        self.number, self.title, self.stops = number, title, stops
        self.distance = [0]
        for g in gaps:
            self.distance.append(self.distance[-1] + g)
        assert len(self.distance) == len(stops)
        self.base, self.step, self.free_zone = base, step, free_zone
        self.main_stops = set(main_stops)
        self.tickets = tickets or list(range(1, len(stops) + 1))
        self.names, self.ic_rule, self.ic_discount = names, ic_rule, ic_discount
        assert names is None or len(names) == len(stops)

    def fare(self, board, alight):
        """Fare from stop `board` to stop `alight` (0-based, board <= alight)."""
        if alight < self.free_zone:
            return -1  # shown as 0 where the board shows -1 so, and never doubled at night
        d = self.distance[alight] - self.distance[board]
        return self.base + self.step * max(0, math.ceil((d - 20) / 10))

    def fare_point(self, ticket):
        """The stop a ticket's fare counts from: the first stop that issues it."""
        return self.tickets.index(ticket)

    def rows(self):
        last = len(self.stops) - 1
        for i, name in enumerate(self.stops):
            values = [0] * COLUMNS
            issued = max(self.tickets[:i + 1])  # alighting-only stops issue none (0)
            for k in range(1, FARE_COLUMNS + 1):
                # Tickets not yet issued at this stop leave their cell dark (0).
                if k <= issued and k in self.tickets:
                    values[k - 1] = self.fare(self.fare_point(k), i)
            values[CHIME - 1] = TERMINUS if i == last else MAIN if i in self.main_stops else ORDINARY
            values[DISTANCE - 1] = self.distance[i]
            yield [name, self.tickets[i]] + values

    def announcements(self):
        last = len(self.stops) - 1
        terminus = self.stops[last]
        # Line k belongs to stop k. The first line is spoken at the first stop, so it moves
        # nothing (link 0); every later line announces the next stop and moves the board to it.
        yield (f"ご乗車ありがとうございます。このバスは、{self.title}、{terminus}行きです。"
               "発車いたします。おつかまりください。", 0, 2)
        for i in range(1, last + 1):
            name = self.stops[i]
            if i == last:
                yield (f"次は、終点、{name}です。お忘れ物のないようご注意ください。"
                       "本日もご乗車ありがとうございました。", 1, 3)
            elif i in self.main_stops:
                yield (f"次は、{name}です。お降りの方はお知らせください。"
                       "お降りの際は、整理券と運賃を運賃箱にお入れください。", 1, 2)
            else:
                yield f"次は、{name}です。お降りの方はお知らせください。", 1, 1

    def lcd_lines(self):
        if self.ic_rule:
            yield f"ic-rule,{self.ic_rule[0]},{self.ic_rule[1]}"
        for i, names in enumerate(self.names or []):
            yield ",".join(("stop", str(i + 1)) + tuple(names))
        if self.ic_discount:
            for i, row in enumerate(self.rows()):
                fares = row[2:2 + FARE_COLUMNS]
                used = max(self.tickets[:i + 1])
                ic = [f if f <= 0 else f - math.ceil(f * self.ic_discount) for f in fares[:max(used, 1)]]
                yield f"ic,{i + 1}," + ",".join(str(f) for f in ic)

    def write(self):
        with open(HERE / f"{self.number}.csv", "w", encoding="utf-8", newline="\n") as f:
            for row in self.rows():
                f.write(",".join(str(v) for v in row) + "\n")
        text = io.StringIO()
        csv.writer(text, lineterminator="\r\n").writerows(self.announcements())
        (HERE / f"{self.number}tp.csv").write_bytes(text.getvalue().encode("cp932"))
        with open(HERE / f"{self.number}lcd.csv", "w", encoding="utf-8", newline="\n") as f:
            for line in self.lcd_lines():
                f.write(line + "\n")


def town_route():
    stops = ["中央駅前", "本町一丁目", "市役所前", "中央公園", "県立中央病院前", "桜ヶ丘二丁目",
             "桜ヶ丘小学校前", "緑町", "市民文化センター前", "東高校前", "日ノ出団地", "東部車庫"]
    gaps = [4, 4, 5, 6, 7, 5, 7, 7, 7, 7, 6]
    names = [("Chuo Station", "中央站", "중앙역"), ("Honmachi 1-chome", "本町一丁目", "혼마치 1초메"),
             ("City Hall", "市政府", "시청"), ("Chuo Park", "中央公园", "중앙공원"),
             ("Prefectural Central Hospital", "县立中央医院", "현립중앙병원"),
             ("Sakuragaoka 2-chome", "樱丘二丁目", "사쿠라가오카 2초메"),
             ("Sakuragaoka Elementary School", "樱丘小学", "사쿠라가오카 초등학교"),
             ("Midoricho", "绿町", "미도리초"), ("Civic Culture Center", "市民文化中心", "시민문화센터"),
             ("Higashi High School", "东高中", "히가시 고등학교"),
             ("Hinode Housing Complex", "日出住宅区", "히노데 단지"), ("Tobu Depot", "东部车库", "도부 차고")]
    return Route(1, "市内東部線", stops, gaps, base=170, step=30, main_stops={2, 4, 8},
                 free_zone=3, names=names, ic_rule=("less", 10))


def valley_route():
    """Ninety-six stops from the station up the valley to a hot-spring town. Stops 1..84 issue
    tickets 1..84; the last twelve, in the spa town, are for alighting only and issue none."""
    rng = random.Random(25)
    town = ["中央駅前", "本町一丁目", "本町三丁目", "市役所前", "裁判所前", "県庁前", "大手町",
            "中央郵便局前", "城址公園入口", "北高校前", "天神橋", "天神町", "川端町", "新川二丁目",
            "新川小学校前", "新川団地", "市立総合病院前", "若葉台入口", "若葉台三丁目", "みどり野"]
    suburb = ["上原", "上原公民館前", "下原", "石田", "石田中学校前", "松原", "松原工業団地",
              "平野", "平野農協前", "大橋", "大橋東詰", "堀之内", "前田", "高畑", "高畑神社前",
              "長沼", "長沼小学校前", "芝原", "芝原団地", "清水", "清水第二", "宮前", "宮前郵便局前",
              "新田", "新田入口", "南台", "南台小学校前", "北沢", "北沢橋", "谷地", "谷地口",
              "丸山", "丸山運動公園前", "岩井", "岩井支所前", "中原", "中原温泉入口", "小倉",
              "小倉橋", "柳沢", "柳沢集会所前", "矢野口", "竹の下", "竹の下団地", "赤坂",
              "赤坂トンネル東口", "上郷", "上郷中学校前", "下郷", "和田", "和田橋", "坂下",
              "坂下診療所前", "寺前", "西光寺前", "中村", "鍛冶屋", "久保", "久保田", "立石",
              "大平", "大平分校前", "奥沢", "奥沢ダム入口"]
    spa = ["山辺", "山辺小学校前", "山辺郵便局前", "湯の沢", "湯の沢橋", "温泉街入口",
           "山辺温泉観光協会前", "湯元", "湯元公園前", "薬師堂前", "山辺温泉", "山辺温泉バスターミナル"]
    stops = town + suburb + spa
    gaps = [rng.randint(3, 6) for _ in town] + [rng.randint(6, 14) for _ in suburb] + \
           [rng.randint(3, 7) for _ in spa[1:]]
    boarding = len(stops) - len(spa)
    tickets = list(range(1, boarding + 1)) + [0] * len(spa)
    main = {stops.index(n) for n in ["市役所前", "市立総合病院前", "大橋", "丸山運動公園前",
                                     "坂下診療所前", "山辺", "山辺温泉"]}
    english = ["Chuo Station", "Honmachi 1-chome", "Honmachi 3-chome", "City Hall", "Courthouse",
               "Prefectural Office", "Otemachi", "Central Post Office", "Castle Park Entrance",
               "Kita High School", "Tenjinbashi", "Tenjincho", "Kawabatacho", "Shinkawa 2-chome",
               "Shinkawa Elementary School", "Shinkawa Housing Complex", "City General Hospital",
               "Wakabadai Entrance", "Wakabadai 3-chome", "Midorino",
               "Uehara", "Uehara Community Center", "Shimohara", "Ishida", "Ishida Junior High School",
               "Matsubara", "Matsubara Industrial Park", "Hirano", "Hirano JA", "Ohashi",
               "Ohashi East End", "Horinouchi", "Maeda", "Takabatake", "Takabatake Shrine", "Naganuma",
               "Naganuma Elementary School", "Shibahara", "Shibahara Housing Complex", "Shimizu",
               "Shimizu No. 2", "Miyamae", "Miyamae Post Office", "Nitta", "Nitta Entrance",
               "Minamidai", "Minamidai Elementary School", "Kitazawa", "Kitazawa Bridge", "Yachi",
               "Yachiguchi", "Maruyama", "Maruyama Sports Park", "Iwai", "Iwai Branch Office",
               "Nakahara", "Nakahara Onsen Entrance", "Ogura", "Ogura Bridge", "Yanagisawa",
               "Yanagisawa Meeting Hall", "Yanokuchi", "Takenoshita", "Takenoshita Housing Complex",
               "Akasaka", "Akasaka Tunnel East", "Kamigo", "Kamigo Junior High School", "Shimogo",
               "Wada", "Wada Bridge", "Sakashita", "Sakashita Clinic", "Teramae", "Saikoji Temple",
               "Nakamura", "Kajiya", "Kubo", "Kubota", "Tateishi", "Ohira", "Ohira Branch School",
               "Okusawa", "Okusawa Dam Entrance",
               "Yamabe", "Yamabe Elementary School", "Yamabe Post Office", "Yunosawa", "Yunosawa Bridge",
               "Onsen Town Entrance", "Yamabe Onsen Tourist Association", "Yumoto", "Yumoto Park",
               "Yakushido Hall", "Yamabe Onsen", "Yamabe Onsen Bus Terminal"]
    return Route(25, "山辺線", stops, gaps, base=180, step=30, main_stops=main, tickets=tickets,
                 names=[(n,) for n in english], ic_rule=("less", 2))


def long_route():
    """The longest route the table holds, 301 stops over the mountains to the coast. Its 84
    ticket numbers each cover a run of three or four stops (a fare zone), counted from the
    zone's first stop."""
    rng = random.Random(301)
    stems = ["青木", "朝日", "荒井", "飯田", "池田", "石川", "泉", "稲荷", "今井", "岩崎",
             "上田", "梅田", "大川", "大久保", "大沢", "大島", "大塚", "大野", "岡田", "奥山",
             "小野", "柿崎", "金子", "上野", "川口", "川崎", "神田", "北原", "木村", "栗原",
             "黒田", "小泉", "小林", "坂本", "桜井", "佐野", "沢田", "塩田", "柴田", "島田",
             "清水", "白石", "杉山", "鈴木", "関口", "高田", "高橋", "滝沢", "竹内", "田中",
             "谷口", "玉川", "千葉", "土屋", "寺田", "戸田", "中川", "中島", "中野", "長尾",
             "成田", "西川", "野口", "橋本", "浜田", "林", "原田", "日野", "平田", "福田",
             "藤井", "古川", "星野", "堀口", "本郷", "前川", "松本", "丸山", "水野", "宮本",
             "村上", "森田", "矢島", "山口", "山崎", "横山", "吉田", "若林", "渡辺", "和泉"]
    suffixes = ["", "入口", "北", "南", "東", "西", "橋", "口", "一丁目", "二丁目", "三丁目",
                "公民館前", "小学校前", "中学校前", "郵便局前", "農協前", "神社前", "団地",
                "集会所前", "診療所前", "駐在所前", "分校前", "営業所前", "工業団地前"]
    stem_names = ["Aoki", "Asahi", "Arai", "Iida", "Ikeda", "Ishikawa", "Izumi", "Inari", "Imai",
                  "Iwasaki", "Ueda", "Umeda", "Okawa", "Okubo", "Osawa", "Oshima", "Otsuka", "Ono",
                  "Okada", "Okuyama", "Ono", "Kakizaki", "Kaneko", "Ueno", "Kawaguchi", "Kawasaki",
                  "Kanda", "Kitahara", "Kimura", "Kurihara", "Kuroda", "Koizumi", "Kobayashi",
                  "Sakamoto", "Sakurai", "Sano", "Sawada", "Shioda", "Shibata", "Shimada", "Shimizu",
                  "Shiraishi", "Sugiyama", "Suzuki", "Sekiguchi", "Takada", "Takahashi", "Takizawa",
                  "Takeuchi", "Tanaka", "Taniguchi", "Tamagawa", "Chiba", "Tsuchiya", "Terada", "Toda",
                  "Nakagawa", "Nakajima", "Nakano", "Nagao", "Narita", "Nishikawa", "Noguchi",
                  "Hashimoto", "Hamada", "Hayashi", "Harada", "Hino", "Hirata", "Fukuda", "Fujii",
                  "Furukawa", "Hoshino", "Horiguchi", "Hongo", "Maekawa", "Matsumoto", "Maruyama",
                  "Mizuno", "Miyamoto", "Murakami", "Morita", "Yajima", "Yamaguchi", "Yamazaki",
                  "Yokoyama", "Yoshida", "Wakabayashi", "Watanabe", "Izumi"]
    # The suffix's English, and whether it joins the stem as one word.
    suffix_names = ["", "Entrance", "North", "South", "East", "West", "Bridge", "guchi", "1-chome",
                    "2-chome", "3-chome", "Community Center", "Elementary School", "Junior High School",
                    "Post Office", "JA", "Shrine", "Housing Complex", "Meeting Hall", "Clinic",
                    "Police Box", "Branch School", "Bus Office", "Industrial Park"]
    assert len(stem_names) == len(stems) and len(suffix_names) == len(suffixes)
    romaji = dict(zip(stems, stem_names)) | dict(zip(suffixes, suffix_names))

    def english(stem, suffix):
        tail = romaji[suffix]
        return romaji[stem] + (tail if tail[:1].islower() or not tail else " " + tail)
    rng.shuffle(stems)
    stops = ["西港フェリーターミナル", "港町", "港町二丁目", "海岸通り", "北浜駅前"]
    names = ["Nishiminato Ferry Terminal", "Minatomachi", "Minatomachi 2-chome", "Kaigan-dori",
             "Kitahama Station"]
    seen = set(stops)
    while len(stops) < 300:
        stem, suffix = rng.choice(stems), rng.choice(suffixes)
        name = stem + suffix
        if name not in seen:
            seen.add(name)
            stops.append(name)
            names.append(english(stem, suffix))
    stops.append("東岬灯台入口")
    names.append("Higashimisaki Lighthouse Entrance")
    gaps = [rng.randint(3, 6) for _ in range(20)] + [rng.randint(5, 12) for _ in range(279)] + [9]
    zones = [(i * FARE_COLUMNS) // len(stops) + 1 for i in range(len(stops))]
    main = {stops.index(n) for n in stops if n.endswith(("駅前", "営業所前", "診療所前"))}
    return Route(301, "海岸線", stops, gaps, base=170, step=20, main_stops=main, tickets=zones,
                 names=[(n,) for n in names], ic_discount=0.03)


if __name__ == "__main__":
    for route in (town_route(), valley_route(), long_route()):
        route.write()
