<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Program</name>
    <message>
        <source>no font with Japanese characters is installed; install fonts-ipafont-gothic</source>
        <translation>no font with Japanese characters is installed; install fonts-ipafont-gothic</translation>
    </message>
    <message>
        <source>Usage: lumeno [OPTION]...</source>
        <translation>Usage: lumeno [OPTION]...</translation>
    </message>
    <message>
        <source>Shows the exposure value, referred to ISO 100, of an ISO speed, an aperture
and a shutter speed chosen from three lists in a small window, with a short
Japanese description of a scene of that brightness.</source>
        <translation>Shows the exposure value, referred to ISO 100, of an ISO speed, an aperture
and a shutter speed chosen from three lists in a small window, with a short
Japanese description of a scene of that brightness.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>show the version and exit</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them -platform NAME (the window system,
as QT_QPA_PLATFORM) and -display DISPLAY (the X display, as DISPLAY).</source>
        <translation>Qt&apos;s own options work too, among them -platform NAME (the window system,
as QT_QPA_PLATFORM) and -display DISPLAY (the X display, as DISPLAY).</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed, 1 when it could not be opened,
2 for a wrong command line. See lumeno(1).</source>
        <translation>Exit status: 0 when the window was closed, 1 when it could not be opened,
2 for a wrong command line. See lumeno(1).</translation>
    </message>
    <message>
        <source>%1; see &apos;lumeno --help&apos;</source>
        <translation>%1; see &apos;lumeno --help&apos;</translation>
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
    <name>TCommandLine</name>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>missing value after &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>unexpected value after &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Report bugs to: &lt;%1&gt;</source>
        <translation>Report bugs to: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1 home page: &lt;%2&gt;</source>
        <translation>%1 home page: &lt;%2&gt;</translation>
    </message>
</context>
<context>
    <name>TEquivalentsModel</name>
    <message>
        <source>current setting</source>
        <translation>current setting</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Shutter speed</translation>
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
        <translation>Equivalent exposures</translation>
    </message>
    <message>
        <source>At ISO %1, within a sixth of a stop of %2:</source>
        <extracomment>%1 is an ISO speed (100), %2 an exposure value as the main window shows it (EV 14.0)</extracomment>
        <translation>At ISO %1, within a sixth of a stop of %2:</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;Equivalent exposures…</source>
        <translation>&amp;Equivalent exposures…</translation>
    </message>
    <message>
        <source>&amp;Copy result</source>
        <translation>&amp;Copy result</translation>
    </message>
    <message>
        <source>&amp;Keep on top</source>
        <translation>&amp;Keep on top</translation>
    </message>
    <message>
        <source>Wayland lets no window keep itself above the others</source>
        <translation>Wayland lets no window keep itself above the others</translation>
    </message>
    <message>
        <source>&amp;About Lumeno</source>
        <translation>&amp;About Lumeno</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>The exposure value of an ISO speed, an aperture and a shutter speed, with the kind of scene that has that brightness.</source>
        <translation>The exposure value of an ISO speed, an aperture and a shutter speed, with the kind of scene that has that brightness.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Released under the MIT licence.</translation>
    </message>
    <message>
        <source>About Lumeno</source>
        <translation>About Lumeno</translation>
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
    <message>
        <source>Lumeno&apos;s home page</source>
        <translation>Lumeno&apos;s home page</translation>
    </message>
</context>
</TS>
