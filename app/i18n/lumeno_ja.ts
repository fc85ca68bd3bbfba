<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Program</name>
    <message>
        <source>no font with Japanese characters is installed; install fonts-ipafont-gothic</source>
        <translation>日本語を表示できるフォントがインストールされていません。fonts-ipafont-gothic をインストールしてください</translation>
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
</context>
</TS>
