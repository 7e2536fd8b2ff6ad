<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quillfen，1.0 版</source>
        <translation>Quillfen, version 1.0</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于 Quillfen</source>
        <translation>About Quillfen</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>最小化(&amp;N)</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CQuillfenDlg</name>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>开始新的一局：你执黑先行，电脑立即应手</source>
        <translation>Start a new game: you play black and move first, the computer answers at once</translation>
    </message>
    <message>
        <source>悔棋</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>收回你的上一步和电脑的应手；对局结束后悔棋可继续对局</source>
        <translation>Take back your last move and the computer&apos;s answer; undoing after the game has ended lets you play on</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>打开设置对话框；其中的选择不改变对局</source>
        <translation>Open the settings dialog; its choices do not change the game</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>询问后退出游戏；按 Esc 键立即退出</source>
        <translation>Exit the game after asking; Esc exits at once</translation>
    </message>
    <message>
        <source>五子棋：你执黑先行，电脑执白立即应手，先连成五子者胜。右键单击窗口打开窗口菜单（关于）。</source>
        <translation>Gomoku: you play black and move first, the computer plays white and answers at once; the first to make five in a row wins. Right-click the window for the window menu (About).</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>15 × 15 的棋盘：按“开始”后，单击空的交叉点落下黑子，电脑随即落下白子。</source>
        <translation>15 × 15 board: after Start, click an empty intersection to place a black stone; the computer then places a white one.</translation>
    </message>
    <message>
        <source>退出吗？</source>
        <translation>Exit the game?</translation>
    </message>
    <message>
        <source>关于 Quillfen(&amp;A)...</source>
        <translation>&amp;About Quillfen...</translation>
    </message>
    <message>
        <source>恭喜，你赢得了游戏!</source>
        <translation>Congratulations, you won the game!</translation>
    </message>
    <message>
        <source>抱歉，你输掉了游戏，继续努力!</source>
        <translation>Sorry, you lost the game. Keep trying!</translation>
    </message>
    <message>
        <source>棋盘已满，平局!</source>
        <translation>The board is full: a draw!</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>先后手选择</source>
        <translation>Turn order</translation>
    </message>
    <message>
        <source>先手</source>
        <translation>Play first</translation>
    </message>
    <message>
        <source>后手</source>
        <translation>Play second</translation>
    </message>
    <message>
        <source>棋逢对手</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Kavrel-战斗力65</source>
        <translation>Kavrel - strength 65</translation>
    </message>
    <message>
        <source>Ondasse-战斗力70</source>
        <translation>Ondasse - strength 70</translation>
    </message>
    <message>
        <source>Prelwyn-战斗力85</source>
        <translation>Prelwyn - strength 85</translation>
    </message>
    <message>
        <source>Jastimor-战斗力95</source>
        <translation>Jastimor - strength 95</translation>
    </message>
    <message>
        <source>Ulveth-战斗力100</source>
        <translation>Ulveth - strength 100</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
