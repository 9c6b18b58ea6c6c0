# Writes the six sheet files of data/ from R's datasets package.
#
#   Rscript tools/export_r_data.R [DATA_FOLDER]     (default: data)
#
# This is run by hand once, not by the build: the text files it writes are committed and are
# what the build turns into データ.xlsx. Running it again rewrites the files byte for byte.
# Needs only base R (Debian package r-base-core).

args <- commandArgs(trailingOnly = TRUE)
folder <- if (length(args) >= 1) args[[1]] else "data"
dir.create(folder, showWarnings = FALSE)

# One decimal, never "-0.0", so that every value reads back as written.
one_decimal <- function(x) {
  s <- sprintf("%.1f", x)
  s[s == "-0.0"] <- "0.0"
  s
}
fahrenheit_to_celsius <- function(f) one_decimal((f - 32) * 5 / 9)

# Values ten to a line keep the files easy to compare with the sheets.
value_lines <- function(values) {
  values <- as.character(values)
  groups <- split(values, ceiling(seq_along(values) / 10))
  vapply(groups, paste, character(1), collapse = " ")
}

sheet_text <- function(sheet, title, horizontal_unit, vertical_unit, series,
                       sources, preset_start = NULL, preset_width = NULL, extra = character()) {
  out <- c("# Written by tools/export_r_data.R from R's datasets package; see data/README.md.",
           paste0("sheet: ", sheet),
           paste0("title: ", title),
           paste0("horizontal_unit: ", horizontal_unit),
           paste0("vertical_unit: ", vertical_unit))
  if (!is.null(preset_start)) out <- c(out, paste0("preset_start: ", preset_start))
  if (!is.null(preset_width)) out <- c(out, paste0("preset_width: ", preset_width))
  out <- c(out, extra)
  out <- c(out, sprintf("note O%d: %s", seq_along(sources), sources))
  for (name in names(series)) {
    out <- c(out, "", paste0("series: ", name), value_lines(series[[name]]))
  }
  out
}

write_sheet <- function(file, lines) {
  con <- file(file.path(folder, file), open = "wb")
  writeLines(enc2utf8(lines), con, sep = "\n", useBytes = TRUE)
  close(con)
}

# サンプル: iris sepal lengths by species, with a preset class start and width, and the notes and
# cell comments that show how to lay out one's own data.
sample_extra <- c(
  "comment A1: A1：グラフの題名です。読み込むと画面の上に表示されます。",
  "comment A2: A2：横軸の単位です（測った量の単位。例：℃、cm、分）。",
  "comment A3: A3：縦軸の単位です（度数の単位。例：日、人、回）。",
  "comment A4: A4：最初の値（いちばん小さい階級の始まり）です。空けておくと、プログラムが値を提案します。",
  "comment A5: A5：階級の幅です。空けておくと、プログラムが値を提案します。",
  "comment B1: B1〜M1：系列の名前です（12系列まで）。名前を書いた列だけが読み込まれます。\\n2行目から下へ、すき間をあけずにデータを入力します（1系列に500個まで）。",
  "note A7: 【自分のデータの作り方】",
  "note A8: ・A1に題名を書きます。",
  "note A9: ・A2に横軸の単位、A3に縦軸の単位を書きます。",
  "note A10: ・A4に最初の値、A5に階級の幅を書けます。",
  "note A11: 　空けておくと、プログラムが提案します。",
  "note A12: ・B1〜M1に系列の名前を書きます（12系列まで）。",
  "note A13: ・名前の下の2行目から、データを入力します。",
  "note A14: ・データは1系列に500個まで入れられます。",
  "note A15: ・途中に空いたセルがあると、系列はそこで終わります。",
  "note A16: ・A列の7行目から下とO列から右は読み込まれません。",
  "note A17: 　このようにメモに使えます。",
  "note A18: ・セルにマウスを重ねると、説明が表示されます。"
)
iris_series <- list(
  "セトサ" = iris$Sepal.Length[iris$Species == "setosa"],
  "ﾊﾞｰｼｶﾗｰ" = iris$Sepal.Length[iris$Species == "versicolor"],
  "バージニカ" = iris$Sepal.Length[iris$Species == "virginica"]
)
write_sheet("sample.txt", sheet_text(
  "サンプル", "アヤメの花のがくの長さ", "cm", "本", iris_series,
  c("【このシートのデータ】",
    "アヤメ3種、各50本の花のがく片の長さ（cm）。",
    "出典：E. Anderson (1935)、R. A. Fisher (1936)。R の datasets パッケージ iris。"),
  preset_start = "4", preset_width = "0.5", extra = sample_extra))

# データ１: daily maximum temperatures at La Guardia Airport, New York, May to September 1973.
months <- c("5" = "5月", "6" = "6月", "7" = "7月", "8" = "8月", "9" = "9月")
airquality_series <- lapply(names(months), function(m) {
  fahrenheit_to_celsius(airquality$Temp[airquality$Month == as.integer(m)])
})
names(airquality_series) <- months
write_sheet("data1.txt", sheet_text(
  "データ１", "ニューヨークの日最高気温（1973年5月〜9月）", "℃", "日", airquality_series,
  c("【このシートのデータ】",
    "ニューヨーク、ラガーディア空港の毎日の最高気温。華氏を摂氏に直し、小数第1位まで。",
    "出典：New York State Department of Conservation、National Weather Service。R の datasets パッケージ airquality。")))

# データ２: monthly mean air temperatures at Nottingham Castle, 1920 to 1939: one series a month.
nottem_celsius <- matrix(fahrenheit_to_celsius(as.numeric(nottem)), nrow = 12)
nottem_series <- lapply(1:12, function(m) nottem_celsius[m, ])
names(nottem_series) <- paste0(1:12, "月")
write_sheet("data2.txt", sheet_text(
  "データ２", "ノッティンガムの月平均気温（1920年〜1939年）", "℃", "年", nottem_series,
  c("【このシートのデータ】",
    "イギリス、ノッティンガム城で測った月ごとの平均気温。各月20年分。華氏を摂氏に直し、小数第1位まで。",
    "出典：O. D. Anderson (1976) Time Series Analysis and Forecasting, Series R。R の datasets パッケージ nottem。")))

# データ３: depths of the first 500 of the 1000 earthquakes near Fiji in the quakes data.
write_sheet("data3.txt", sheet_text(
  "データ３", "フィジー付近の地震の震源の深さ（500回）", "km", "回",
  list("震源の深さ" = head(quakes$depth, 500)),
  c("【このシートのデータ】",
    "1964年以降にフィジー付近で起きたマグニチュード4以上の地震1000回のうち、最初の500回の震源の深さ（km）。",
    "出典：Harvard PRIM-H project。R の datasets パッケージ quakes。")))

# データ４: Old Faithful geyser, waiting time to the next eruption, split by the eruption's length.
short <- faithful$eruptions < 3
write_sheet("data4.txt", sheet_text(
  "データ４", "オールド・フェイスフル間欠泉の噴出の間隔", "分", "回",
  list("3分未満" = faithful$waiting[short],
       "3分以上" = faithful$waiting[!short]),
  c("【このシートのデータ】",
    "アメリカ、イエローストーン国立公園の間欠泉で、噴出から次の噴出までの待ち時間（分）。噴出が3分未満だったか3分以上だったかで分けた。",
    "出典：W. Härdle (1991) Smoothing Techniques with Implementation in S。R の datasets パッケージ faithful。")))

# データ５: weights of chicks after six weeks on one of six feeds.
feeds <- c(horsebean = "ソラマメ", linseed = "アマニ", soybean = "大豆",
           sunflower = "ヒマワリ", meatmeal = "肉骨粉", casein = "ｶｾﾞｲﾝ")
chick_series <- lapply(names(feeds), function(f) chickwts$weight[chickwts$feed == f])
names(chick_series) <- feeds
write_sheet("data5.txt", sheet_text(
  "データ５", "えさによるひよこの体重（生後6週）", "g", "羽", chick_series,
  c("【このシートのデータ】",
    "ふ化したばかりのひよこを6つのグループに分け、別々のえさで6週間育てたときの体重（g）。",
    "出典：Anonymous (1948) Biometrika 35, 214。R の datasets パッケージ chickwts。")))
