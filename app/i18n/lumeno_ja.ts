<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Program</name>
    <message>
        <source>no font with Japanese characters is installed; install fonts-ipafont-gothic</source>
        <translation>日本語を表示できるフォントがインストールされていません。fonts-ipafont-gothic をインストールしてください</translation>
    </message>
    <message>
        <source>Usage: lumeno [OPTION]...</source>
        <translation>使い方: lumeno [オプション]...</translation>
    </message>
    <message>
        <source>Shows the exposure value, referred to ISO 100, of an ISO speed, an aperture
and a shutter speed chosen from three lists in a small window, with a short
Japanese description of a scene of that brightness.</source>
        <translation>三つのリストから選んだ ISO感度・絞り・シャッタースピードの露出値（ISO 100 換算）を
小さなウィンドウに表示し、その明るさに当たるシーンの目安を日本語で添えます。</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョン情報を表示して終了する</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them -platform NAME (the window system,
as QT_QPA_PLATFORM) and -display DISPLAY (the X display, as DISPLAY).</source>
        <translation>Qt 自身のオプションも使えます。たとえば -platform NAME（ウィンドウシステム、
QT_QPA_PLATFORM と同じ）や -display DISPLAY（X ディスプレイ、DISPLAY と同じ）です。</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed, 1 when it could not be opened,
2 for a wrong command line. See lumeno(1).</source>
        <translation>終了ステータス: ウィンドウを閉じたときは 0、ウィンドウを開けなかったときは 1、
コマンドラインが正しくないときは 2 です。詳しくは lumeno(1) を参照してください。</translation>
    </message>
    <message>
        <source>%1; see &apos;lumeno --help&apos;</source>
        <translation>%1。詳しくは &apos;lumeno --help&apos; を実行してください</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>超暗いシーン</source>
        <translation>超暗いシーン</translation>
    </message>
    <message>
        <source>暗い夜景</source>
        <translation>暗い夜景</translation>
    </message>
    <message>
        <source>夜景・暗いバーやレストラン</source>
        <translation>夜景・暗いバーやレストラン</translation>
    </message>
    <message>
        <source>明るい夜景・夜間の家庭室内</source>
        <translation>明るい夜景・夜間の家庭室内</translation>
    </message>
    <message>
        <source>夕景・通常の舞台</source>
        <translation>夕景・通常の舞台</translation>
    </message>
    <message>
        <source>夕景・室内スポーツ</source>
        <translation>夕景・室内スポーツ</translation>
    </message>
    <message>
        <source>明るい舞台・ナイター</source>
        <translation>明るい舞台・ナイター</translation>
    </message>
    <message>
        <source>ナイター</source>
        <translation>ナイター</translation>
    </message>
    <message>
        <source>暗い曇り</source>
        <translation>暗い曇り</translation>
    </message>
    <message>
        <source>曇り・日陰</source>
        <translation>曇り・日陰</translation>
    </message>
    <message>
        <source>明るい曇り</source>
        <translation>明るい曇り</translation>
    </message>
    <message>
        <source>晴れ</source>
        <translation>晴れ</translation>
    </message>
    <message>
        <source>快晴</source>
        <translation>快晴</translation>
    </message>
    <message>
        <source>快晴時の海・山・雪景色</source>
        <translation>快晴時の海・山・雪景色</translation>
    </message>
    <message>
        <source>超明るいシーン</source>
        <translation>超明るいシーン</translation>
    </message>
</context>
<context>
    <name>TCaptionBar</name>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>オプション &apos;%1&apos; の後に値がありません</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>オプション &apos;%1&apos; は値を取りません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>認識できないオプション &apos;%1&apos; です</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>余分な引数 &apos;%1&apos; があります</translation>
    </message>
    <message>
        <source>Report bugs to: &lt;%1&gt;</source>
        <translation>バグの報告先: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1 home page: &lt;%2&gt;</source>
        <translation>%1 のホームページ: &lt;%2&gt;</translation>
    </message>
</context>
<context>
    <name>TEquivalentsModel</name>
    <message>
        <source>current setting</source>
        <translation>現在の設定</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
</context>
<context>
    <name>TEquivalentsWindow</name>
    <message>
        <source>Equivalent exposures</source>
        <translation>同じ露出になる組み合わせ</translation>
    </message>
    <message>
        <source>At ISO %1, within a sixth of a stop of %2:</source>
        <extracomment>%1 is an ISO speed (100), %2 an exposure value as the main window shows it (EV 14.0)</extracomment>
        <translation>ISO %1 で %2 との差が 1/6 段以内：</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4</source>
        <extracomment>%1 an aperture (F8.0), %2 a shutter speed (1/250), %3 the result as the main window shows it (EV 14.0), %4 its scene</extracomment>
        <translation>%1、%2：%3、%4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a run of ISO speeds: 200 to 51200</extracomment>
        <translation>%1〜%2</translation>
    </message>
    <message>
        <source>Not a meter reading: type 2000 lux, 250 cd/m² or EV 11</source>
        <translation>測定値として読めません。2000 lux、250 cd/m²、EV 11 のように入力してください</translation>
    </message>
    <message>
        <source>A light is more than 0 lux or 0 cd/m²</source>
        <translation>照度・輝度は 0 より大きい値です</translation>
    </message>
    <message>
        <source>Digits are grouped in threes: 40,960 lux</source>
        <translation>桁区切りのカンマは 3 桁ごとです（40,960 lux）</translation>
    </message>
    <message>
        <source>Decimals follow &quot;%1&quot;, and digits are not grouped</source>
        <extracomment>%1 the locale&apos;s decimal separator</extracomment>
        <translation>小数点は「%1」で、桁区切りは使えません</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>数字は %1 桁までです</translation>
    </message>
    <message>
        <source>An EV is from -%1 to %1</source>
        <translation>EV は -%1 から %1 までです</translation>
    </message>
    <message>
        <source>%1: %2 (ISO 100 reference)</source>
        <extracomment>%1 a scene (晴れ) or a meter&apos;s reading (2000 lux), %2 its exposure value (EV 14.5)</extracomment>
        <translation>%1：%2（ISO 100 基準）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>what a screen reader says of a target: %1 a scene or a reading, %2 its exposure value</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>C = %1: E = %2 × 2^EV lux on the subject
K = %3: L = %4 × 2^EV cd/m² from it</source>
        <extracomment>the calibration constants: C = 250: E = 2.5 × 2^EV lux, K = 12.5: L = 0.125 × 2^EV cd/m²</extracomment>
        <translation>C = %1：被写体の照度 E = %2 × 2^EV lx
K = %3：被写体の輝度 L = %4 × 2^EV cd/m²</translation>
    </message>
    <message>
        <source>Current setting</source>
        <translation>現在の設定</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>A measured light</source>
        <translation>露出計の測定値</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>基準(&amp;T)：</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>&amp;Scene:</source>
        <translation>シーン(&amp;S)：</translation>
    </message>
    <message>
        <source>Meter reading</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>2000 lux</source>
        <translation>2000 lux</translation>
    </message>
    <message>
        <source>Incident-light constant C</source>
        <translation>入射光式の校正定数 C</translation>
    </message>
    <message>
        <source>Reflected-light constant K</source>
        <translation>反射光式の校正定数 K</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>測定値(&amp;R)：</translation>
    </message>
    <message>
        <source>What a meter reads: the light on the subject (2000 lux), the light from it (250 cd/m²), or an EV at ISO 100 (EV 11)</source>
        <translation>露出計の測定値：被写体の照度（2000 lux）、被写体の輝度（250 cd/m²）、または ISO 100 の EV（EV 11）</translation>
    </message>
    <message>
        <source>%1 (ISO 100 reference): about %2 lux on the subject, or %3 cd/m² from it</source>
        <extracomment>%1 the exposure value (EV 14.0), %2 the illuminance in lux (41000), %3 the luminance in cd/m² (2000)</extracomment>
        <translation>%1（ISO 100 基準）：被写体の照度 約 %2 lx、輝度 約 %3 cd/m²</translation>
    </message>
    <message>
        <source>Type what a meter reads: 2000 lux, 250 cd/m² or EV 11</source>
        <translation>露出計の測定値を入力してください（2000 lux、250 cd/m²、EV 11 など）</translation>
    </message>
    <message>
        <source>%1 (ISO 100 reference)</source>
        <extracomment>%1 an exposure value (EV 11.0)</extracomment>
        <translation>%1（ISO 100 基準）</translation>
    </message>
    <message>
        <source>Out of reach at ISO %1, whose lowest sum is %2.</source>
        <extracomment>%1 an ISO speed (100), %2 its lowest exposure sum (EV 1.0)</extracomment>
        <translation>ISO %1 では届きません（最も低い組み合わせでも %2）。</translation>
    </message>
    <message>
        <source>Out of reach at ISO %1, whose highest sum is %2.</source>
        <extracomment>%1 an ISO speed (25600), %2 its highest exposure sum (EV 14.0)</extracomment>
        <translation>ISO %1 では届きません（最も高い組み合わせでも %2）。</translation>
    </message>
    <message>
        <source>Out of reach at ISO %1.</source>
        <translation>ISO %1 では届きません。</translation>
    </message>
    <message>
        <source>%1 Reached at ISO %2.</source>
        <extracomment>%1 why a scene is out of reach, %2 the ISO speeds that reach it (140, 200 to 51200)</extracomment>
        <translation>%1ISO %2 なら届きます。</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>a pair and its sum: F1.4 1/1, EV 1.0</extracomment>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>No pair within a sixth of a stop at ISO %1. The nearest: %2.</source>
        <extracomment>%1 an ISO speed, %2 the nearest pairs (F1.4 1/1, EV 1.0)</extracomment>
        <translation>ISO %1 では 1/6 段以内の組み合わせがありません。最も近いもの：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s)</source>
        <translation>
            <numerusform>%n 通り</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>what a screen reader is told of a new target: %1 the target (晴れ: EV 14.5), %2 the count of pairs or why there are none</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Copied to the clipboard: %1</source>
        <translation>クリップボードにコピーしました：%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>runs</comment>
        <extracomment>between runs of ISO speeds: 140, 200 to 51200</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>TLongExposureWindow</name>
    <message>
        <source>%1 s</source>
        <extracomment>a time in seconds: 2.0 s, 16 s</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>minutes and seconds: 3 min 20 s</extracomment>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <extracomment>hours, minutes and seconds: 1 h 6 min 40 s</extracomment>
        <translation>%1時間%2分%3秒</translation>
    </message>
    <message>
        <source>Not a filter marking: type ND1000, 3.0 or 10 stops</source>
        <translation>フィルターの表記として読めません。ND1000、3.0、10段 のように入力してください</translation>
    </message>
    <message>
        <source>A factor is 2 or more</source>
        <translation>減光倍率は 2 以上です</translation>
    </message>
    <message>
        <source>A density is from 0.1 to 6.0</source>
        <translation>濃度は 0.1 から 6.0 までです</translation>
    </message>
    <message>
        <source>Long exposure</source>
        <translation>長秒露光</translation>
    </message>
    <message>
        <source>Filter &amp;1:</source>
        <translation>フィルター &amp;1：</translation>
    </message>
    <message>
        <source>Filter &amp;2:</source>
        <translation>フィルター &amp;2：</translation>
    </message>
    <message>
        <source>Filter &amp;3:</source>
        <translation>フィルター &amp;3：</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>フィルター %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>スタート(&amp;S)</translation>
    </message>
    <message>
        <source>Counts the exposure down; Ctrl+R says the time left</source>
        <translation>露光時間をカウントダウンします。Ctrl+R で残り時間を読み上げます</translation>
    </message>
    <message>
        <source>More than %1 stops in all</source>
        <translation>合計が %1 段を超えています</translation>
    </message>
    <message>
        <source>%1 stops</source>
        <extracomment>how much light the filters hold back: 9.97 stops</extracomment>
        <translation>%1段</translation>
    </message>
    <message>
        <source>Metered %1, for the film %2</source>
        <extracomment>%1 the time metered with the filters, %2 the time corrected for the film&apos;s reciprocity</extracomment>
        <translation>測光値 %1、相反則不軌の補正後 %2</translation>
    </message>
    <message>
        <source>use Bulb</source>
        <translation>バルブで撮影</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>フィルターなし</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>which exposure: %1 the metered time without filters, %2 the filters</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>ストップ(&amp;T)</translation>
    </message>
    <message>
        <source>Timer started: %1</source>
        <translation>タイマー開始：%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>Exposure finished: %1, %2</source>
        <extracomment>%1 the time counted (2.0 s), %2 which exposure (1/500 with ND1000, or 1/1 with ND8 on Ilford HP5 Plus)</extracomment>
        <translation>露光終了：%1、%2</translation>
    </message>
    <message>
        <source>Exposure finished</source>
        <translation>露光終了</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>the notification&apos;s text, and the window&apos;s at the count&apos;s end: %1 the time counted, %2 which exposure</extracomment>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>The timer is still counting. Stop it?</source>
        <translation>タイマーのカウント中です。止めますか？</translation>
    </message>
    <message>
        <source>set %1 on the camera</source>
        <extracomment>%1 a speed marked on cameras: 1/60, 30 s</extracomment>
        <translation>カメラで %1 に設定</translation>
    </message>
    <message>
        <source>%1 on the camera is %2 stop short</source>
        <extracomment>%1 the nearest speed marked on cameras, shorter than the time; %2 by how many stops: 0.2</extracomment>
        <translation>カメラの %1 では %2 段アンダー</translation>
    </message>
    <message>
        <source>%1 on the camera is %2 stop long</source>
        <extracomment>%1 the nearest speed marked on cameras, longer than the time; %2 by how many stops: 0.2</extracomment>
        <translation>カメラの %1 では %2 段オーバー</translation>
    </message>
    <message>
        <source>%1; or use Bulb</source>
        <extracomment>%1 what the nearest speed on the camera gives: 15 s on the camera is 0.2 stop short</extracomment>
        <translation>%1。またはバルブで撮影</translation>
    </message>
    <message>
        <source>longer than a day</source>
        <translation>1日を超えます</translation>
    </message>
    <message>
        <source>%1: ND%1, %1 stops or %1.0</source>
        <extracomment>%1 a whole number typed alone, which reads as a factor, stops or a density alike: 3</extracomment>
        <translation>%1：ND%1（倍率）、%1段、%1.0（濃度）のどれかを入力してください</translation>
    </message>
    <message>
        <source>%1: type ND%1 for a factor of %1, or %1 stops</source>
        <extracomment>%1 a whole number typed alone, which reads as a factor or stops alike: 10</extracomment>
        <translation>%1：倍率なら ND%1、段数なら %1段 と入力してください</translation>
    </message>
    <message>
        <source>From 1 to 20 stops, whole or in halves or thirds</source>
        <translation>段数は 1 から 20 まで、1/2 段か 1/3 段刻みです</translation>
    </message>
    <message>
        <source>Not a time: type 4 s, 1/3 or 2.5</source>
        <translation>時間として読めません。4秒、1/3、2.5 のように入力してください</translation>
    </message>
    <message>
        <source>The time without filters is from 1/8000 to 30 s</source>
        <translation>フィルターなしの時間は 1/8000 から 30秒 までです</translation>
    </message>
    <message>
        <source>Without filters</source>
        <translation>フィルターなし</translation>
    </message>
    <message>
        <source>&amp;Without filters:</source>
        <translation>フィルターなし(&amp;W)：</translation>
    </message>
    <message>
        <source>A factor (ND1000, 1000x), a density (3.0) or stops (10 stops)</source>
        <translation>減光倍率(ND1000、1000x)、濃度(3.0)、段数(10段)のいずれか</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s shutter speed</source>
        <translation>メインウィンドウのシャッタースピードに連動</translation>
    </message>
    <message>
        <source>No longer follows the main window: empty the field to follow it again</source>
        <translation>メインウィンドウに連動していません。空にすると連動します</translation>
    </message>
    <message>
        <source>No shutter speed is chosen in the main window</source>
        <translation>メインウィンドウでシャッタースピードが選ばれていません</translation>
    </message>
    <message>
        <source>The time metered without filters, up to 30 s (4 s, 1/3, 2.5); left empty, the main window&apos;s shutter speed</source>
        <translation>フィルターなしで測った時間、30秒まで（4秒、1/3、2.5）。空のときはメインウィンドウのシャッタースピード</translation>
    </message>
    <message>
        <source>Type the film&apos;s exponent p, such as 1.31</source>
        <translation>相反則不軌の指数 p を 1.31 のように入力してください</translation>
    </message>
    <message>
        <source>Not an exponent: type it as 1.31 or 1,31</source>
        <translation>指数として読めません。1.31 または 1,31 のように入力してください</translation>
    </message>
    <message>
        <source>An exponent is from %1 to %2</source>
        <extracomment>the range of a film&apos;s exponent: %1 1.00, %2 1.60</extracomment>
        <translation>指数は %1 から %2 までです</translation>
    </message>
    <message>
        <source>An exponent has two decimals at most, such as 1.31</source>
        <translation>指数は小数点以下2桁までです（1.31 など）</translation>
    </message>
    <message>
        <source>%1 %2, reciprocity table: %3 to %4</source>
        <extracomment>a table of metered times and times to give: %1 the maker, %2 its data sheet, %3 and %4 the first and the last metered time of the table: 1 s, 100 s</extracomment>
        <translation>%1 %2、相反則不軌の補正表：%3〜%4</translation>
    </message>
    <message>
        <source>%1, reciprocity failure compensation: %2</source>
        <extracomment>an exponent p for metered times t above a second, t^p: %1 the maker, %2 p = 1.31</extracomment>
        <translation>%1、相反則不軌の補正：%2</translation>
    </message>
    <message>
        <source>film with p = %1</source>
        <extracomment>a film not in the list, by its exponent: %1 1.31</extracomment>
        <translation>p = %1 のフィルム</translation>
    </message>
    <message>
        <source>develop %1 % less</source>
        <extracomment>a shorter development of the film, in percent: develop 20 % less</extracomment>
        <translation>現像時間を%1%短縮</translation>
    </message>
    <message>
        <source>beyond the maker&apos;s data (%1 s)</source>
        <extracomment>the time is read past the maker&apos;s published times, which end at %1 seconds: 100</extracomment>
        <translation>メーカーのデータ（%1秒まで）の範囲外</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>two notes on the film: develop 30 % less; beyond the maker&apos;s data (100 s)</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Digital (no correction)</source>
        <translation>デジタル（補正なし）</translation>
    </message>
    <message>
        <source>Other (exponent)</source>
        <translation>その他（指数を入力）</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>フィルム</translation>
    </message>
    <message>
        <source>The film in the camera: its maker&apos;s reciprocity data lengthens long times</source>
        <translation>カメラに入っているフィルム。メーカーの相反則不軌のデータで長時間の露光を補正します</translation>
    </message>
    <message>
        <source>&amp;Film:</source>
        <translation>フィルム(&amp;F)：</translation>
    </message>
    <message>
        <source>Exponent p</source>
        <translation>相反則不軌の指数 p</translation>
    </message>
    <message>
        <source>The exponent p of another film, from its data sheet: 1.00 to 1.60 (1.31 or 1,31)</source>
        <translation>リストにないフィルムの相反則不軌の指数 p。データシートの値で 1.00 から 1.60 まで（1.31 または 1,31）</translation>
    </message>
    <message>
        <source>&amp;Exponent p:</source>
        <translation>指数 p(&amp;E)：</translation>
    </message>
    <message>
        <source>%1: %2 (metered %3) at %4</source>
        <extracomment>the notification&apos;s text on film: %1 the film, %2 the time counted, %3 the time metered with the filters, %4 which exposure</extracomment>
        <translation>%1：%2（測光値 %3、%4）</translation>
    </message>
    <message>
        <source>counting %1 at %2</source>
        <extracomment>what is counted, where the window shows another exposure: %1 the time counted (8.0 s), %2 which exposure (1/1 with ND8, or 1/1 with ND8 on Ilford HP5 Plus)</extracomment>
        <translation>カウント中：%1(%2)</translation>
    </message>
    <message>
        <source>Counting a %1 exposure</source>
        <extracomment>why the machine is kept from sleeping, as the desktop may show it: %1 the time counted</extracomment>
        <translation>%1の露光をカウント中</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>which exposure on film: %1 the metered time and the filters (1/1 with ND8), %2 the film</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;Equivalent exposures…</source>
        <translation>同じ露出になる組み合わせ(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Copy result</source>
        <translation>結果をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keep on top</source>
        <translation>常に手前に表示(&amp;K)</translation>
    </message>
    <message>
        <source>Wayland lets no window keep itself above the others</source>
        <translation>Wayland ではウィンドウを常に手前に表示できません</translation>
    </message>
    <message>
        <source>&amp;About Lumeno</source>
        <translation>Lumeno について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>The exposure value of an ISO speed, an aperture and a shutter speed, with the kind of scene that has that brightness.</source>
        <translation>ISO感度・絞り・シャッタースピードから露出値を計算し、その明るさに当たるシーンを目安として示します。</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>MIT ライセンスで公開しています。</translation>
    </message>
    <message>
        <source>About Lumeno</source>
        <translation>Lumeno について</translation>
    </message>
    <message>
        <source>&amp;Long exposure…</source>
        <translation>長秒露光(&amp;L)…</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Shutter speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO感度</translation>
    </message>
    <message>
        <source>No program could open this address:</source>
        <translation>このアドレスを開くプログラムが見つかりません：</translation>
    </message>
    <message>
        <source>Result copied to the clipboard</source>
        <translation>結果をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list&apos;s name for screen readers: its heading, then what the heading stands for.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Lumeno&apos;s home page</source>
        <translation>Lumeno のホームページ</translation>
    </message>
</context>
</TS>
