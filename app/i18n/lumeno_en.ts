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
    <message>
        <source>%1 to %2</source>
        <extracomment>a run of ISO speeds: 200 to 51200</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Not a meter reading: type 2000 lux, 250 cd/m² or EV 11</source>
        <translation>Not a meter reading: type 2000 lux, 250 cd/m² or EV 11</translation>
    </message>
    <message>
        <source>A light is more than 0 lux or 0 cd/m²</source>
        <translation>A light is more than 0 lux or 0 cd/m²</translation>
    </message>
    <message>
        <source>Digits are grouped in threes: 40,960 lux</source>
        <translation>Digits are grouped in threes: 40,960 lux</translation>
    </message>
    <message>
        <source>Decimals follow &quot;%1&quot;, and digits are not grouped</source>
        <extracomment>%1 the locale&apos;s decimal separator</extracomment>
        <translation>Decimals follow &quot;%1&quot;, and digits are not grouped</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>At most %1 digits</translation>
    </message>
    <message>
        <source>An EV is from -%1 to %1</source>
        <translation>An EV is from -%1 to %1</translation>
    </message>
    <message>
        <source>%1: %2 (ISO 100 reference)</source>
        <extracomment>%1 a scene (晴れ) or a meter&apos;s reading (2000 lux), %2 its exposure value (EV 14.5)</extracomment>
        <translation>%1: %2 (ISO 100 reference)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>what a screen reader says of a target: %1 a scene or a reading, %2 its exposure value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>C = %1: E = %2 × 2^EV lux on the subject
K = %3: L = %4 × 2^EV cd/m² from it</source>
        <extracomment>the calibration constants: C = 250: E = 2.5 × 2^EV lux, K = 12.5: L = 0.125 × 2^EV cd/m²</extracomment>
        <translation>C = %1: E = %2 × 2^EV lux on the subject
K = %3: L = %4 × 2^EV cd/m² from it</translation>
    </message>
    <message>
        <source>Current setting</source>
        <translation>Current setting</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>A scene</translation>
    </message>
    <message>
        <source>A measured light</source>
        <translation>A measured light</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Target:</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>&amp;Scene:</source>
        <translation>&amp;Scene:</translation>
    </message>
    <message>
        <source>Meter reading</source>
        <translation>Meter reading</translation>
    </message>
    <message>
        <source>2000 lux</source>
        <translation>2000 lux</translation>
    </message>
    <message>
        <source>Incident-light constant C</source>
        <translation>Incident-light constant C</translation>
    </message>
    <message>
        <source>Reflected-light constant K</source>
        <translation>Reflected-light constant K</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>&amp;Reading:</translation>
    </message>
    <message>
        <source>What a meter reads: the light on the subject (2000 lux), the light from it (250 cd/m²), or an EV at ISO 100 (EV 11)</source>
        <translation>What a meter reads: the light on the subject (2000 lux), the light from it (250 cd/m²), or an EV at ISO 100 (EV 11)</translation>
    </message>
    <message>
        <source>%1 (ISO 100 reference): about %2 lux on the subject, or %3 cd/m² from it</source>
        <extracomment>%1 the exposure value (EV 14.0), %2 the illuminance in lux (41000), %3 the luminance in cd/m² (2000)</extracomment>
        <translation>%1 (ISO 100 reference): about %2 lux on the subject, or %3 cd/m² from it</translation>
    </message>
    <message>
        <source>Type what a meter reads: 2000 lux, 250 cd/m² or EV 11</source>
        <translation>Type what a meter reads: 2000 lux, 250 cd/m² or EV 11</translation>
    </message>
    <message>
        <source>%1 (ISO 100 reference)</source>
        <extracomment>%1 an exposure value (EV 11.0)</extracomment>
        <translation>%1 (ISO 100 reference)</translation>
    </message>
    <message>
        <source>Out of reach at ISO %1, whose lowest sum is %2.</source>
        <extracomment>%1 an ISO speed (100), %2 its lowest exposure sum (EV 1.0)</extracomment>
        <translation>Out of reach at ISO %1, whose lowest sum is %2.</translation>
    </message>
    <message>
        <source>Out of reach at ISO %1, whose highest sum is %2.</source>
        <extracomment>%1 an ISO speed (25600), %2 its highest exposure sum (EV 14.0)</extracomment>
        <translation>Out of reach at ISO %1, whose highest sum is %2.</translation>
    </message>
    <message>
        <source>Out of reach at ISO %1.</source>
        <translation>Out of reach at ISO %1.</translation>
    </message>
    <message>
        <source>%1 Reached at ISO %2.</source>
        <extracomment>%1 why a scene is out of reach, %2 the ISO speeds that reach it (140, 200 to 51200)</extracomment>
        <translation>%1 Reached at ISO %2.</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>a pair and its sum: F1.4 1/1, EV 1.0</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>No pair within a sixth of a stop at ISO %1. The nearest: %2.</source>
        <extracomment>%1 an ISO speed, %2 the nearest pairs (F1.4 1/1, EV 1.0)</extracomment>
        <translation>No pair within a sixth of a stop at ISO %1. The nearest: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s)</source>
        <translation>
            <numerusform>%n pair</numerusform>
            <numerusform>%n pairs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>what a screen reader is told of a new target: %1 the target (晴れ: EV 14.5), %2 the count of pairs or why there are none</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Copied to the clipboard: %1</source>
        <translation>Copied to the clipboard: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>runs</comment>
        <extracomment>between runs of ISO speeds: 140, 200 to 51200</extracomment>
        <translation>%1, %2</translation>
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
        <source>no filter</source>
        <translation>no filter</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>which exposure: %1 the metered time without filters, %2 the filters</extracomment>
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
        <extracomment>%1 the time counted (2.0 s), %2 which exposure (1/500 with ND1000, or 1/1 with ND8 on Ilford HP5 Plus)</extracomment>
        <translation>Exposure finished: %1, %2</translation>
    </message>
    <message>
        <source>Exposure finished</source>
        <translation>Exposure finished</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>the notification&apos;s text, and the window&apos;s at the count&apos;s end: %1 the time counted, %2 which exposure</extracomment>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>The timer is still counting. Stop it?</source>
        <translation>The timer is still counting. Stop it?</translation>
    </message>
    <message>
        <source>set %1 on the camera</source>
        <extracomment>%1 a speed marked on cameras: 1/60, 30 s</extracomment>
        <translation>set %1 on the camera</translation>
    </message>
    <message>
        <source>%1 on the camera is %2 stop short</source>
        <extracomment>%1 the nearest speed marked on cameras, shorter than the time; %2 by how many stops: 0.2</extracomment>
        <translation>%1 on the camera is %2 stop short</translation>
    </message>
    <message>
        <source>%1 on the camera is %2 stop long</source>
        <extracomment>%1 the nearest speed marked on cameras, longer than the time; %2 by how many stops: 0.2</extracomment>
        <translation>%1 on the camera is %2 stop long</translation>
    </message>
    <message>
        <source>%1; or use Bulb</source>
        <extracomment>%1 what the nearest speed on the camera gives: 15 s on the camera is 0.2 stop short</extracomment>
        <translation>%1; or use Bulb</translation>
    </message>
    <message>
        <source>longer than a day</source>
        <translation>longer than a day</translation>
    </message>
    <message>
        <source>%1: ND%1, %1 stops or %1.0</source>
        <extracomment>%1 a whole number typed alone, which reads as a factor, stops or a density alike: 3</extracomment>
        <translation>%1: ND%1, %1 stops or %1.0</translation>
    </message>
    <message>
        <source>%1: type ND%1 for a factor of %1, or %1 stops</source>
        <extracomment>%1 a whole number typed alone, which reads as a factor or stops alike: 10</extracomment>
        <translation>%1: type ND%1 for a factor of %1, or %1 stops</translation>
    </message>
    <message>
        <source>From 1 to 20 stops, whole or in halves or thirds</source>
        <translation>From 1 to 20 stops, whole or in halves or thirds</translation>
    </message>
    <message>
        <source>Not a time: type 4 s, 1/3 or 2.5</source>
        <translation>Not a time: type 4 s, 1/3 or 2.5</translation>
    </message>
    <message>
        <source>The time without filters is from 1/8000 to 30 s</source>
        <translation>The time without filters is from 1/8000 to 30 s</translation>
    </message>
    <message>
        <source>Without filters</source>
        <translation>Without filters</translation>
    </message>
    <message>
        <source>&amp;Without filters:</source>
        <translation>&amp;Without filters:</translation>
    </message>
    <message>
        <source>A factor (ND1000, 1000x), a density (3.0) or stops (10 stops)</source>
        <translation>A factor (ND1000, 1000x), a density (3.0) or stops (10 stops)</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s shutter speed</source>
        <translation>Follows the main window&apos;s shutter speed</translation>
    </message>
    <message>
        <source>No longer follows the main window: empty the field to follow it again</source>
        <translation>No longer follows the main window: empty the field to follow it again</translation>
    </message>
    <message>
        <source>No shutter speed is chosen in the main window</source>
        <translation>No shutter speed is chosen in the main window</translation>
    </message>
    <message>
        <source>The time metered without filters, up to 30 s (4 s, 1/3, 2.5); left empty, the main window&apos;s shutter speed</source>
        <translation>The time metered without filters, up to 30 s (4 s, 1/3, 2.5); left empty, the main window&apos;s shutter speed</translation>
    </message>
    <message>
        <source>Type the film&apos;s exponent p, such as 1.31</source>
        <translation>Type the film&apos;s exponent p, such as 1.31</translation>
    </message>
    <message>
        <source>Not an exponent: type it as 1.31 or 1,31</source>
        <translation>Not an exponent: type it as 1.31 or 1,31</translation>
    </message>
    <message>
        <source>An exponent is from %1 to %2</source>
        <extracomment>the range of a film&apos;s exponent: %1 1.00, %2 1.60</extracomment>
        <translation>An exponent is from %1 to %2</translation>
    </message>
    <message>
        <source>An exponent has two decimals at most, such as 1.31</source>
        <translation>An exponent has two decimals at most, such as 1.31</translation>
    </message>
    <message>
        <source>%1 %2, reciprocity table: %3 to %4</source>
        <extracomment>a table of metered times and times to give: %1 the maker, %2 its data sheet, %3 and %4 the first and the last metered time of the table: 1 s, 100 s</extracomment>
        <translation>%1 %2, reciprocity table: %3 to %4</translation>
    </message>
    <message>
        <source>%1, reciprocity failure compensation: %2</source>
        <extracomment>an exponent p for metered times t above a second, t^p: %1 the maker, %2 p = 1.31</extracomment>
        <translation>%1, reciprocity failure compensation: %2</translation>
    </message>
    <message>
        <source>film with p = %1</source>
        <extracomment>a film not in the list, by its exponent: %1 1.31</extracomment>
        <translation>film with p = %1</translation>
    </message>
    <message>
        <source>develop %1 % less</source>
        <extracomment>a shorter development of the film, in percent: develop 20 % less</extracomment>
        <translation>develop %1 % less</translation>
    </message>
    <message>
        <source>beyond the maker&apos;s data (%1 s)</source>
        <extracomment>the time is read past the maker&apos;s published times, which end at %1 seconds: 100</extracomment>
        <translation>beyond the maker&apos;s data (%1 s)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>two notes on the film: develop 30 % less; beyond the maker&apos;s data (100 s)</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Digital (no correction)</source>
        <translation>Digital (no correction)</translation>
    </message>
    <message>
        <source>Other (exponent)</source>
        <translation>Other (exponent)</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>The film in the camera: its maker&apos;s reciprocity data lengthens long times</source>
        <translation>The film in the camera: its maker&apos;s reciprocity data lengthens long times</translation>
    </message>
    <message>
        <source>&amp;Film:</source>
        <translation>&amp;Film:</translation>
    </message>
    <message>
        <source>Exponent p</source>
        <translation>Exponent p</translation>
    </message>
    <message>
        <source>The exponent p of another film, from its data sheet: 1.00 to 1.60 (1.31 or 1,31)</source>
        <translation>The exponent p of another film, from its data sheet: 1.00 to 1.60 (1.31 or 1,31)</translation>
    </message>
    <message>
        <source>&amp;Exponent p:</source>
        <translation>&amp;Exponent p:</translation>
    </message>
    <message>
        <source>%1: %2 (metered %3) at %4</source>
        <extracomment>the notification&apos;s text on film: %1 the film, %2 the time counted, %3 the time metered with the filters, %4 which exposure</extracomment>
        <translation>%1: %2 (metered %3) at %4</translation>
    </message>
    <message>
        <source>counting %1 at %2</source>
        <extracomment>what is counted, where the window shows another exposure: %1 the time counted (8.0 s), %2 which exposure (1/1 with ND8, or 1/1 with ND8 on Ilford HP5 Plus)</extracomment>
        <translation>counting %1 at %2</translation>
    </message>
    <message>
        <source>Counting a %1 exposure</source>
        <extracomment>why the machine is kept from sleeping, as the desktop may show it: %1 the time counted</extracomment>
        <translation>Counting a %1 exposure</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>which exposure on film: %1 the metered time and the filters (1/1 with ND8), %2 the film</extracomment>
        <translation>%1 on %2</translation>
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
