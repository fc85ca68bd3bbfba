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
    <message>
        <source>%1, %2: %3, %4</source>
        <extracomment>%1 an aperture (F8.0), %2 a shutter speed (1/250), %3 the result as the main window shows it (EV 14.0), %4 its scene</extracomment>
        <translation>%1, %2: %3, %4</translation>
    </message>
</context>
<context>
    <name>TLongExposureWindow</name>
    <message>
        <source>%1 s</source>
        <extracomment>a time in seconds: 2.0 s, 16 s</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>minutes and seconds: 3 min 20 s</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <extracomment>hours, minutes and seconds: 1 h 6 min 40 s</extracomment>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>Not a filter marking: type ND1000, 3.0 or 10 stops</source>
        <translation>Not a filter marking: type ND1000, 3.0 or 10 stops</translation>
    </message>
    <message>
        <source>A factor is 2 or more</source>
        <translation>A factor is 2 or more</translation>
    </message>
    <message>
        <source>A density is from 0.1 to 6.0</source>
        <translation>A density is from 0.1 to 6.0</translation>
    </message>
    <message>
        <source>From 1 to 20 stops, whole or with a third</source>
        <translation>From 1 to 20 stops, whole or with a third</translation>
    </message>
    <message>
        <source>Long exposure</source>
        <translation>Long exposure</translation>
    </message>
    <message>
        <source>Filter &amp;1:</source>
        <translation>Filter &amp;1:</translation>
    </message>
    <message>
        <source>Filter &amp;2:</source>
        <translation>Filter &amp;2:</translation>
    </message>
    <message>
        <source>Filter &amp;3:</source>
        <translation>Filter &amp;3:</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>A factor (ND1000), a density (3.0) or stops (10 stops)</source>
        <translation>A factor (ND1000), a density (3.0) or stops (10 stops)</translation>
    </message>
    <message>
        <source>Film &amp;reciprocity exponent:</source>
        <translation>Film &amp;reciprocity exponent:</translation>
    </message>
    <message>
        <source>Film reciprocity exponent</source>
        <translation>Film reciprocity exponent</translation>
    </message>
    <message>
        <source>From the film&apos;s data sheet; 1.00 for digital</source>
        <translation>From the film&apos;s data sheet; 1.00 for digital</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Counts the exposure down; Ctrl+R says the time left</source>
        <translation>Counts the exposure down; Ctrl+R says the time left</translation>
    </message>
    <message>
        <source>More than %1 stops in all</source>
        <translation>More than %1 stops in all</translation>
    </message>
    <message>
        <source>Without filters: %1</source>
        <extracomment>%1 the shutter speed chosen in the main window: 1/500</extracomment>
        <translation>Without filters: %1</translation>
    </message>
    <message>
        <source>%1 stops</source>
        <extracomment>how much light the filters hold back: 9.97 stops</extracomment>
        <translation>%1 stops</translation>
    </message>
    <message>
        <source>Metered %1, for the film %2</source>
        <extracomment>%1 the time metered with the filters, %2 the time corrected for the film&apos;s reciprocity</extracomment>
        <translation>Metered %1, for the film %2</translation>
    </message>
    <message>
        <source>use Bulb</source>
        <translation>use Bulb</translation>
    </message>
    <message>
        <source>set on the camera</source>
        <translation>set on the camera</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>no filter</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>which exposure: %1 the shutter speed without filters, %2 the filters</extracomment>
        <translation>%1 with %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Timer started: %1</source>
        <translation>Timer started: %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>Exposure finished: %1, %2</source>
        <extracomment>%1 the time counted (2.0 s), %2 which exposure (1/500 with ND1000)</extracomment>
        <translation>Exposure finished: %1, %2</translation>
    </message>
    <message>
        <source>Exposure finished</source>
        <translation>Exposure finished</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>the notification&apos;s text: %1 the time counted, %2 which exposure</extracomment>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>The timer is still counting. Stop it?</source>
        <translation>The timer is still counting. Stop it?</translation>
    </message>
    <message>
        <source>counting %1 at %2</source>
        <extracomment>what is counted, where the window shows another exposure: %1 the time counted (8.0 s), %2 which exposure (1/1 with ND8)</extracomment>
        <translation>counting %1 at %2</translation>
    </message>
    <message>
        <source>Counting a %1 exposure</source>
        <extracomment>why the machine is kept from sleeping, as the desktop may show it: %1 the time counted</extracomment>
        <translation>Counting a %1 exposure</translation>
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
    <message>
        <source>&amp;Long exposure…</source>
        <translation>&amp;Long exposure…</translation>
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
