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
        <translation>フィルターの表記として読めません。ND1000、3.0、10 stops のように入力してください</translation>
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
        <source>From 1 to 20 stops, whole or with a third</source>
        <translation>段数は 1 から 20 まで、整数か 1/3 段刻みです</translation>
    </message>
    <message>
        <source>Long exposure</source>
        <translation>長秒露光</translation>
    </message>
    <message>
        <source>Filter &amp;1:</source>
        <translation>フィルター 1(&amp;1)：</translation>
    </message>
    <message>
        <source>Filter &amp;2:</source>
        <translation>フィルター 2(&amp;2)：</translation>
    </message>
    <message>
        <source>Filter &amp;3:</source>
        <translation>フィルター 3(&amp;3)：</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>フィルター %1</translation>
    </message>
    <message>
        <source>A factor (ND1000), a density (3.0) or stops (10 stops)</source>
        <translation>減光倍率(ND1000)、濃度(3.0)、段数(10 stops)のいずれか</translation>
    </message>
    <message>
        <source>Film &amp;reciprocity exponent:</source>
        <translation>フィルムの相反則指数(&amp;R)：</translation>
    </message>
    <message>
        <source>Film reciprocity exponent</source>
        <translation>フィルムの相反則指数</translation>
    </message>
    <message>
        <source>From the film&apos;s data sheet; 1.00 for digital</source>
        <translation>フィルムのデータシートの値。デジタルでは 1.00</translation>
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
        <source>Without filters: %1</source>
        <extracomment>%1 the shutter speed chosen in the main window: 1/500</extracomment>
        <translation>フィルターなし：%1</translation>
    </message>
    <message>
        <source>%1 stops</source>
        <extracomment>how much light the filters hold back: 9.97 stops</extracomment>
        <translation>%1段</translation>
    </message>
    <message>
        <source>Metered %1, for the film %2</source>
        <extracomment>%1 the time metered with the filters, %2 the time corrected for the film&apos;s reciprocity</extracomment>
        <translation>測光値 %1、フィルム補正後 %2</translation>
    </message>
    <message>
        <source>use Bulb</source>
        <translation>バルブで撮影</translation>
    </message>
    <message>
        <source>set on the camera</source>
        <translation>カメラで設定可能</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>フィルターなし</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>which exposure: %1 the shutter speed without filters, %2 the filters</extracomment>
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
        <extracomment>%1 the time counted (2.0 s), %2 which exposure (1/500 with ND1000)</extracomment>
        <translation>露光終了：%1、%2</translation>
    </message>
    <message>
        <source>Exposure finished</source>
        <translation>露光終了</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>the notification&apos;s text: %1 the time counted, %2 which exposure</extracomment>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>The timer is still counting. Stop it?</source>
        <translation>タイマーのカウント中です。止めますか？</translation>
    </message>
    <message>
        <source>counting %1 at %2</source>
        <extracomment>what is counted, where the window shows another exposure: %1 the time counted (8.0 s), %2 which exposure (1/1 with ND8)</extracomment>
        <translation>カウント中：%1(%2)</translation>
    </message>
    <message>
        <source>Counting a %1 exposure</source>
        <extracomment>why the machine is kept from sleeping, as the desktop may show it: %1 the time counted</extracomment>
        <translation>%1の露光をカウント中</translation>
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
