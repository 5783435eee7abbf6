// SPDX-License-Identifier: GPL-3.0-or-later
// What the page itself says (before the app runs, or when it cannot), in the
// languages that it has the words for; any other language gets English. The
// app's own name in every language comes from its translations (build-info.js).
"use strict";
self.globePageStrings = {
  en: {
    loading: "Loading the animals…",
    failed: "The app could not start:",
    offline: "The animals could not be loaded.",
    offlineHint: "Check that this device is connected to the internet, then try again.",
    retry: "Try again",
    noWebgl: "This browser cannot draw the globe.",
    noWebglHint: "The app needs WebGL 2. Open this page in an up-to-date browser, or turn on hardware " +
      "acceleration in the browser's settings, then open the page again.",
    update: "A new version is ready.",
    restart: "Restart",
  },
  de: {
    loading: "Die Tiere werden geladen…",
    failed: "Die App konnte nicht starten:",
    offline: "Die Tiere konnten nicht geladen werden.",
    offlineHint: "Prüfe, ob dieses Gerät mit dem Internet verbunden ist, und versuche es dann noch einmal.",
    retry: "Noch einmal versuchen",
    noWebgl: "Dieser Browser kann den Globus nicht zeichnen.",
    noWebglHint: "Die App braucht WebGL 2. Öffne diese Seite in einem aktuellen Browser oder schalte in den " +
      "Einstellungen des Browsers die Hardwarebeschleunigung ein und öffne die Seite dann noch einmal.",
    update: "Eine neue Version ist bereit.",
    restart: "Neu starten",
  },
  fr: {
    loading: "Chargement des animaux…",
    failed: "L'application n'a pas pu démarrer :",
    offline: "Les animaux n'ont pas pu être chargés.",
    offlineHint: "Vérifiez que cet appareil est connecté à Internet, puis réessayez.",
    retry: "Réessayer",
    noWebgl: "Ce navigateur ne peut pas dessiner le globe.",
    noWebglHint: "L'application a besoin de WebGL 2. Ouvrez cette page dans un navigateur à jour, ou activez " +
      "l'accélération matérielle dans les réglages du navigateur, puis rouvrez la page.",
    update: "Une nouvelle version est prête.",
    restart: "Redémarrer",
  },
  es: {
    loading: "Cargando los animales…",
    failed: "La aplicación no pudo iniciarse:",
    offline: "No se pudieron cargar los animales.",
    offlineHint: "Comprueba que este dispositivo está conectado a internet y vuelve a intentarlo.",
    retry: "Reintentar",
    noWebgl: "Este navegador no puede dibujar el globo.",
    noWebglHint: "La aplicación necesita WebGL 2. Abre esta página en un navegador actualizado o activa la " +
      "aceleración por hardware en los ajustes del navegador y vuelve a abrir la página.",
    update: "Hay una nueva versión lista.",
    restart: "Reiniciar",
  },
  it: {
    loading: "Caricamento degli animali…",
    failed: "Non è stato possibile avviare l'app:",
    offline: "Non è stato possibile caricare gli animali.",
    offlineHint: "Controlla che questo dispositivo sia connesso a Internet, poi riprova.",
    retry: "Riprova",
    noWebgl: "Questo browser non può disegnare il globo.",
    noWebglHint: "L'app ha bisogno di WebGL 2. Apri questa pagina in un browser aggiornato oppure attiva " +
      "l'accelerazione hardware nelle impostazioni del browser, poi riapri la pagina.",
    update: "È pronta una nuova versione.",
    restart: "Riavvia",
  },
  pt: {
    loading: "A carregar os animais…",
    failed: "Não foi possível iniciar a aplicação:",
    offline: "Não foi possível carregar os animais.",
    offlineHint: "Verifique se este dispositivo está ligado à Internet e tente novamente.",
    retry: "Tentar novamente",
    noWebgl: "Este navegador não consegue desenhar o globo.",
    noWebglHint: "A aplicação precisa de WebGL 2. Abra esta página num navegador atualizado ou ative a " +
      "aceleração por hardware nas definições do navegador e volte a abrir a página.",
    update: "Está pronta uma nova versão.",
    restart: "Reiniciar",
  },
  nl: {
    loading: "De dieren worden geladen…",
    failed: "De app kon niet starten:",
    offline: "De dieren konden niet worden geladen.",
    offlineHint: "Controleer of dit apparaat met internet is verbonden en probeer het opnieuw.",
    retry: "Opnieuw proberen",
    noWebgl: "Deze browser kan de wereldbol niet tekenen.",
    noWebglHint: "De app heeft WebGL 2 nodig. Open deze pagina in een recente browser of zet " +
      "hardwareversnelling aan in de instellingen van de browser en open de pagina opnieuw.",
    update: "Er is een nieuwe versie klaar.",
    restart: "Opnieuw starten",
  },
  ru: {
    loading: "Загружаем животных…",
    failed: "Приложение не удалось запустить:",
    offline: "Не удалось загрузить животных.",
    offlineHint: "Проверьте, что устройство подключено к интернету, и попробуйте ещё раз.",
    retry: "Попробовать ещё раз",
    noWebgl: "Этот браузер не может нарисовать глобус.",
    noWebglHint: "Приложению нужен WebGL 2. Откройте страницу в обновлённом браузере или включите " +
      "аппаратное ускорение в настройках браузера и откройте страницу снова.",
    update: "Готова новая версия.",
    restart: "Перезапустить",
  },
  pl: {
    loading: "Wczytywanie zwierząt…",
    failed: "Nie udało się uruchomić aplikacji:",
    offline: "Nie udało się wczytać zwierząt.",
    offlineHint: "Sprawdź, czy to urządzenie ma połączenie z internetem, i spróbuj ponownie.",
    retry: "Spróbuj ponownie",
    noWebgl: "Ta przeglądarka nie potrafi narysować globusa.",
    noWebglHint: "Aplikacja potrzebuje WebGL 2. Otwórz tę stronę w aktualnej przeglądarce lub włącz " +
      "przyspieszenie sprzętowe w ustawieniach przeglądarki i otwórz stronę ponownie.",
    update: "Nowa wersja jest gotowa.",
    restart: "Uruchom ponownie",
  },
  ja: {
    loading: "どうぶつを読み込んでいます…",
    failed: "アプリを起動できませんでした：",
    offline: "どうぶつを読み込めませんでした。",
    offlineHint: "この端末がインターネットにつながっているか確認して、もう一度お試しください。",
    retry: "もう一度試す",
    noWebgl: "このブラウザでは地球儀を表示できません。",
    noWebglHint: "このアプリには WebGL 2 が必要です。最新のブラウザでこのページを開くか、ブラウザの設定で" +
      "ハードウェアアクセラレーションをオンにしてから、もう一度ページを開いてください。",
    update: "新しいバージョンの準備ができました。",
    restart: "再起動",
  },
  "zh-CN": {
    loading: "正在加载动物…",
    failed: "应用无法启动：",
    offline: "无法加载动物。",
    offlineHint: "请检查此设备是否已连接到互联网，然后重试。",
    retry: "重试",
    noWebgl: "此浏览器无法绘制地球仪。",
    noWebglHint: "此应用需要 WebGL 2。请在最新版本的浏览器中打开此页面，或在浏览器设置中开启硬件加速，然后重新打开页面。",
    update: "新版本已准备就绪。",
    restart: "重新启动",
  },
  "zh-TW": {
    loading: "正在載入動物…",
    failed: "應用程式無法啟動：",
    offline: "無法載入動物。",
    offlineHint: "請確認此裝置已連上網際網路，然後再試一次。",
    retry: "再試一次",
    noWebgl: "此瀏覽器無法繪製地球儀。",
    noWebglHint: "此應用程式需要 WebGL 2。請在最新版本的瀏覽器中開啟此頁面，或在瀏覽器設定中開啟硬體加速，然後重新開啟頁面。",
    update: "新版本已準備就緒。",
    restart: "重新啟動",
  },
};
