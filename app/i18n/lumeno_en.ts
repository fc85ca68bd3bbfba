<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Program</name>
    <message>
        <source>no font with Japanese characters is installed; install fonts-ipafont-gothic</source>
        <translation>no font with Japanese characters is installed; install fonts-ipafont-gothic</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>超暗いシーン</source>
        <translation>extremely dark scene</translation>
    </message>
    <message>
        <source>暗い夜景</source>
        <translation>dark night scene</translation>
    </message>
    <message>
        <source>夜景・暗いバーやレストラン</source>
        <translation>night scene, dim bar or restaurant</translation>
    </message>
    <message>
        <source>明るい夜景・夜間の家庭室内</source>
        <translation>bright night scene, home interior at night</translation>
    </message>
    <message>
        <source>夕景・通常の舞台</source>
        <translation>dusk, ordinary stage lighting</translation>
    </message>
    <message>
        <source>夕景・室内スポーツ</source>
        <translation>dusk, indoor sports</translation>
    </message>
    <message>
        <source>明るい舞台・ナイター</source>
        <translation>bright stage, floodlit night game</translation>
    </message>
    <message>
        <source>ナイター</source>
        <translation>floodlit night game</translation>
    </message>
    <message>
        <source>暗い曇り</source>
        <translation>dark overcast</translation>
    </message>
    <message>
        <source>曇り・日陰</source>
        <translation>overcast, open shade</translation>
    </message>
    <message>
        <source>明るい曇り</source>
        <translation>bright overcast</translation>
    </message>
    <message>
        <source>晴れ</source>
        <translation>sunny</translation>
    </message>
    <message>
        <source>快晴</source>
        <translation>clear sky</translation>
    </message>
    <message>
        <source>快晴時の海・山・雪景色</source>
        <translation>sea, mountains or snow under a clear sky</translation>
    </message>
    <message>
        <source>超明るいシーン</source>
        <translation>extremely bright scene</translation>
    </message>
</context>
<context>
    <name>TCaptionBar</name>
    <message>
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>No program could open this address:</source>
        <translation>No program could open this address:</translation>
    </message>
    <message>
        <source>Result copied to the clipboard</source>
        <translation>Result copied to the clipboard</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Shutter speed</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO speed</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list&apos;s name for screen readers: its heading, then what the heading stands for.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
